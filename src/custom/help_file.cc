/*
 * Sorts help-file lines into kinds by their first character or a "%" anywhere, and maps a
 * help-menu key to the line where its topic starts.
 */
#include "custom/help_file.h"

namespace korvale {

HelpLineKind KindOf(std::string_view line) {
  // An empty line is read as starting with a blank, so it counts as ordinary.
  const char first = line.empty() ? ' ' : line[0];
  if (first == '!') return HelpLineKind::kHeading;
  if (first == '@') return HelpLineKind::kTextColour;
  if (line.find('%') != std::string_view::npos) return HelpLineKind::kTwoColour;
  if (first == '#') return HelpLineKind::kPageEnd;
  if (first == '$') return HelpLineKind::kSubMenu;
  return HelpLineKind::kOrdinary;
}

bool IsLastPageEnd(std::string_view line) {
  return KindOf(line) == HelpLineKind::kPageEnd &&
         line.size() >= kHelpRecordSize && line[kHelpRecordSize - 1] == '*';
}

int FirstLineOf(char key) {
  for (const HelpTopic& topic : kHelpTopics) {
    if (topic.key == key) return topic.first_line;
  }
  // J has no entry in kHelpTopics and leads to the catalogue's start.
  return key == 'J' ? kCatalogueStart : 0;
}

}  // namespace korvale
