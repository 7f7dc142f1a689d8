#pragma once
// The prompt table: ordered entries of text pieces shown on one row, odd
// pieces in a first colour and even pieces (the key names) in a second. A
// prompt pointer selects the entry shown next; after an entry is shown the
// pointer rests on the entry that follows it.

#include <string>
#include <vector>

namespace korvale {

class Console;

// Entries in table order.
enum class Prompt {
  kEditHelp,
  kEscExit,
  kChanges,
  kCrContinue,
  kAnyKey,
  kContinuous,
  kContinuousHelp,
  kActivateFile,
  kEscErase,
  kNoMoreFiles,
  kSpaceOrQuit,
  kAnotherSet,
  kSelectFile,
  kChangeSpecs,
  kChangeDir,
  kTypePath,
  kCancelOrWrite,
  kPrintSummary,
  kEraseOrAbort,
  kBidKeys,
  kChangeSpecs2,
  kEraseOrWrite,
  kCount
};

const std::vector<std::string>& PromptPieces(Prompt entry);

// The ten lines that describe continuous mode, and the sixteen colour names
// (colour 8's name carries a leading blank); both are kept with the prompts.
const std::vector<std::string>& ContinuousDescription();
const std::vector<std::string>& ColourNames();

void SetPrompt(Console& p, Prompt entry);
// Clears the row from the column, shows the entry under the pointer from
// there and advances the pointer. The cursor is left hidden at the start.
void ShowPrompt(Console& p, int row, int column, int colour1, int colour2);

}  // namespace korvale
