/*
 * Draws the help menu, reads one topic letter and hands the open help file to the pager from that
 * topic's first line, with J paging in catalogue mode. The help file is closed after every topic
 * and the step returns itself, so the file is found again and the menu redrawn each time. Escape
 * closes the file, sets the keyboard's Num Lock state and goes back to the main menu.
 */
#include "custom/help_screens.h"

#include "custom/help_file.h"
#include "custom/help_pager.h"
#include "frame/keys.h"
#include "frame/main_menu.h"
#include "frame/program.h"
#include "frame/prompts.h"
#include "frame/screen_services.h"
#include "library/deal_files.h"
#include "platform/keyboard.h"

namespace korvale {

namespace {

void InverseLine(Console& p, std::string_view text) {
  InverseColours(p);
  p.screen.Print(text);
  p.screen.PrintLineEnd();
}

void TopicLine(Console& p, const HelpTopic& topic) {
  InColour(p, p.palette.TextColour).Print(std::string{' ', topic.key, '.', ' '});
  InColour(p, p.palette.HighlightColour).Print(topic.title);
  p.screen.PrintLineEnd();
}

void DrawHelpMenu(Console& p) {
  Screen& s = p.screen;
  NormalColours(p);
  s.Clear();
  InverseColours(p);
  CentreText(p, std::string_view("HELP MENU FOR KORVALE"), 1, 1);
  s.PrintLineEnd();
  InverseLine(p, " GETTING STARTED ");
  s.PrintLineEnd();
  // The first three entries of kHelpTopics fall under the first heading and all the rest under the
  // second, so the table's order decides each topic's group.
  for (size_t i = 0; i < 3; ++i) TopicLine(p, kHelpTopics[i]);
  s.PrintLineEnd();
  InverseLine(p, " HOW TO USE THIS PROGRAM ");
  s.PrintLineEnd();
  for (size_t i = 3; i < kHelpTopics.size(); ++i) TopicLine(p, kHelpTopics[i]);
  s.PrintLineEnd();
  const int highlight = p.palette.HighlightColour, text = p.palette.TextColour;
  InColour(p, highlight).Print("STRIKE ");
  InColour(p, text).Print(" `J' ");
  InColour(p, highlight).Print(" FOR A DESCRIPTION OF OTHER ");
  InColour(p, text).Print(" VORNEX SOFTWARE ");
  InColour(p, highlight).Print(" PRODUCTS");
}

}  // namespace

Step HelpScreens(Program& p) {
  if (!FindHelpFile(p)) return kMainMenuFull;
  DrawHelpMenu(p);
  SetPrompt(p, Prompt::kEscExit);
  ShowPrompt(p, 25, 1, p.palette.TextColour, p.palette.HighlightColour);
  const char key = ChooseKey(p, "ABCDEFGHIJ\x1b", 1)[0];
  if (key == kEscape) {
    p.files.Close(kTextFile);
    p.keyboard.SetLockState(lock::kNum);
    return kMainMenuFull;
  }
  ShowHelpFrom(p, p.files.Get(kTextFile), FirstLineOf(key), key == 'J');
  p.files.Close(kTextFile);
  return kHelpScreens;
}

}  // namespace korvale
