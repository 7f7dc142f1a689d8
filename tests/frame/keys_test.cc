/*
 * Checks the key helpers ChooseKey, UpperKey and WaitAnyKey, along with TrimRight and the prompt
 * table. ChooseKey reads a given number of keys from an allowed set and returns them as capitals.
 * Extended keys are written as ExtendedKey strings, both in the keyboard script and in the allowed
 * set. Prompts are chosen with SetPrompt and drawn with ShowPrompt, and every entry must fit one
 * row.
 */
#include "frame/keys.h"

#include <gtest/gtest.h>

#include "frame/prompts.h"
#include "support/harness.h"

namespace korvale {
namespace {

using testing::Harness;

TEST(ChooseKey, TakesOnlyAllowedKeysAsCapitals) {
  Harness h;
  // The x, q, 1, blank and F1 are skipped silently: nothing beeps and all input is used up.
  h.keyboard.TypeText("xq1 ");
  h.keyboard.TypeExtended(scan::kF1);
  h.keyboard.TypeText("y");
  std::string key;
  ASSERT_TRUE(h.Call([&](Program& p) { key = ChooseKey(p, "YN", 1); }));
  EXPECT_EQ(key, "Y");
  EXPECT_EQ(h.keyboard.Pending(), 0u);
  EXPECT_EQ(h.screen.Beeps(), 0u);
}

TEST(ChooseKey, EmptyAllowedSetTakesTheFirstKeyExtendedIncluded) {
  Harness h;
  h.keyboard.TypeExtended(scan::kF10);
  h.keyboard.TypeText("a");
  std::string key;
  // An empty allowed set takes the very first key, even an extended one.
  ASSERT_TRUE(h.Call([&](Program& p) { key = ChooseKey(p, "", 1); }));
  EXPECT_EQ(key, ExtendedKey(scan::kF10));
}

TEST(ChooseKey, AnExtendedKeyListedInAllowedIsTaken) {
  Harness h;
  h.keyboard.TypeExtended(scan::kF2);
  h.keyboard.TypeExtended(scan::kF1);
  // An extended key joins the allowed set through its ExtendedKey string, so F2 is skipped and F1
  // is taken.
  std::string allowed = "A" + ExtendedKey(scan::kF1);
  std::string key;
  ASSERT_TRUE(h.Call([&](Program& p) { key = ChooseKey(p, allowed, 1); }));
  EXPECT_EQ(key, ExtendedKey(scan::kF1));
}

TEST(ChooseKey, CollectsSeveralKeys) {
  Harness h;
  h.keyboard.TypeText("1x2");
  std::string key;
  // With a count of 2, the x is skipped between the two accepted digits.
  ASSERT_TRUE(h.Call([&](Program& p) { key = ChooseKey(p, "0123456789", 2); }));
  EXPECT_EQ(key, "12");
}

TEST(UpperKey, FoldsLettersAndAccentedCapitalsOnly) {
  struct Case {
    std::string key, upper;
  } cases[] = {
      {"a", "A"}, {"z", "Z"}, {"A", "A"}, {"1", "1"}, {"\x87", "\x80"},
      {"\x82", "\x90"}, {"\x94", "\x99"}, {"\xa4", "\xa5"},
      {"\x85", "\x85"},  // a grave has no capital in the character set
      {ExtendedKey(114), ExtendedKey(114)},
  };
  // Keys with no upper-case form, extended keys among them, come back unchanged.
  for (const auto& c : cases) EXPECT_EQ(UpperKey(c.key), c.upper) << c.key;
}

TEST(TrimRight, RemovesBlanksThenNuls) {
  struct Case {
    std::string in, out;
  } cases[] = {
      {"AB  ", "AB"},
      {std::string("AB \0", 4), "AB "},
      {std::string("AB\0\0  ", 6), "AB"},
      {"", ""},
      {"   ", ""},
  };
  // Blanks are removed first, then NULs, once each. "AB \0" keeps its blank because the NUL hid
  // it, while "AB\0\0  " loses both.
  for (const auto& c : cases) EXPECT_EQ(TrimRight(c.in), c.out);
}

TEST(WaitAnyKey, ShowsTheAnyKeyPromptOnRow25) {
  Harness h;
  h.p().palette.TextColour = 7;
  h.p().palette.BackColour = 1;
  h.p().palette.HighlightColour = 14;
  h.keyboard.TypeText("q");
  // Only "ANY KEY", from column 8, uses the highlight colour; the words around it use the text
  // colour.
  ASSERT_TRUE(h.Call([](Program& p) { WaitAnyKey(p); }));
  EXPECT_EQ(testing::Trimmed(h.Row(25)), "STRIKE ANY KEY TO CONTINUE");
  EXPECT_EQ(h.Fg(25, 1), 7);
  EXPECT_EQ(h.Fg(25, 8), 14);
  EXPECT_EQ(h.Fg(25, 17), 7);
}

TEST(Prompts, BidKeysFillColumns1To79AndThePointerMovesOn) {
  Harness h;
  h.p().palette.TextColour = 7;
  h.p().palette.BackColour = 1;
  h.p().palette.HighlightColour = 14;
  // Key names are drawn in the background colour, which shows inverse, and their meanings in the
  // highlight colour.
  SetPrompt(h.p(), Prompt::kBidKeys);
  ShowPrompt(h.p(), 25, 1, h.p().palette.BackColour, h.p().palette.HighlightColour);
  EXPECT_EQ(h.Row(25),
            "F1=C F2=D F3=H F4=S F5=NT F6=Pass F7=Dbl F8=Rdbl F9=+ "
            "F10/ESC=CANCEL ALT+S=QUIT ");
  // Key names in the background colour show inverse; meanings highlighted.
  EXPECT_EQ(h.Fg(25, 1), 1);
  EXPECT_EQ(h.Bg(25, 1), 7);
  EXPECT_EQ(h.Fg(25, 3), 14);
  EXPECT_EQ(h.Bg(25, 3), 1);
  // No SetPrompt comes before this call, yet it shows a different entry, because showing a prompt
  // moves the pointer on.
  ShowPrompt(h.p(), 24, 1, 7, 14);
  EXPECT_EQ(testing::Trimmed(h.Row(24)),
            "DO YOU WANT TO CHANGE COLORS, PATH OR  DIRECTORY, OR RETURN TO  "
            "MENU");
}

// Adds up the width of each entry's pieces so that no prompt can pass column 79.
TEST(Prompts, EveryEntryFitsOneRow) {
  for (int e = 0; e < static_cast<int>(Prompt::kCount); ++e) {
    size_t width = 0;
    for (const auto& piece : PromptPieces(static_cast<Prompt>(e))) {
      width += piece.size();
    }
    EXPECT_LE(width, 79u) << "entry " << e;
  }
}

}  // namespace
}  // namespace korvale
