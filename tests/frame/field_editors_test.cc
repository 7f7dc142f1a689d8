/*
 * Checks the field editors and ReadFilteredKey against scripted keys. EditTextField and EditField
 * both work on the cells at row 5, column 10 and read their result back from the screen, so
 * whatever is drawn there before the call counts. Underscores mark empty cells and are skipped in
 * the read-back. Before each test the fixture fills the key filter table and sets Num Lock,
 * because key acceptance and insert mode depend on both.
 */
#include "frame/field_editors.h"

#include <gtest/gtest.h>

#include "frame/keys.h"
#include "support/harness.h"

namespace korvale {
namespace {

using testing::Harness;

class EditorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FillKeyFilterTable(h.p());
    h.keyboard.SetLockState(lock::kNum);
  }
  // Draws the field as underscores, as callers do, runs EditTextField on
  // (5, 10) and returns what it read.
  std::string TextField(int length, const std::string& allowed =
                                        "ABCDEFGHIJKLMNOPQRSTUVWXYZ ") {
    // Underscores are the empty-cell marker that the read-back drops.
    h.screen.WriteCells(5, 10, std::string(static_cast<size_t>(length), '_'),
                        0x07);
    return RunTextField(length, allowed);
  }
  // Unlike TextField, this draws nothing, for tests that put their own text in the cells first.
  std::string RunTextField(int length, const std::string& allowed =
                                           "ABCDEFGHIJKLMNOPQRSTUVWXYZ ") {
    std::string result;
    // EXPECT_TRUE fails the test if the editor is still waiting when the scripted keys run out.
    EXPECT_TRUE(h.Call([&](Program& p) {
      result = EditTextField(p, allowed, 5, 10, length);
    }));
    return result;
  }
  std::string Field(int mode, int length) {
    std::string result;
    EXPECT_TRUE(h.Call([&](Program& p) {
      result = EditField(p, FieldSpec{mode, 5, 10, length});
    }));
    return result;
  }
  void Type(const std::string& text) { h.keyboard.TypeText(text); }
  void Key(uint8_t scan_code) { h.keyboard.TypeExtended(scan_code); }
  Harness h;
};

TEST_F(EditorTest, TextFieldKeepsTheTextAlreadyShown) {
  h.screen.WriteCells(5, 10, "AB ", 0x07);
  Type("\r");
  // Enter before anything was read back returns nothing.
  EXPECT_EQ(RunTextField(3), "");

  // Home before Enter makes the editor read the cells already shown, so "AB" comes back with its
  // trailing blank dropped.
  h.screen.WriteCells(5, 10, "AB ", 0x07);
  h.keyboard.TypeExtended(scan::kHome);
  Type("\r");
  EXPECT_EQ(RunTextField(3), "AB");
}

TEST_F(EditorTest, TextFieldOfLengthOneReturnsOnTheFirstCharacter) {
  // The lower-case q is folded to Q, and the field returns at once without waiting for Enter.
  Type("qR");
  EXPECT_EQ(TextField(1), "Q");
  EXPECT_EQ(h.keyboard.Pending(), 1u);  // the next key is not swallowed
}

TEST_F(EditorTest, TypingPastTheEndBeepsAndOverwritesTheLastCell) {
  // The fourth character beeps and replaces the third, giving "ABD" rather than "ABC".
  Type("ABCD\r");
  EXPECT_EQ(TextField(3), "ABD");
  EXPECT_EQ(h.screen.Beeps(), 1u);
}

TEST_F(EditorTest, BackspaceLeavesAnUnderscoreThatTheReadBackSkips) {
  Type("ABC");
  Type("\b\b");  // cursor on B's cell, B and C replaced by underscores
  Type("D");
  Key(scan::kHome);
  Type("\r");
  // The screen keeps "AD__", but the result has no underscores.
  EXPECT_EQ(TextField(4), "AD");
  EXPECT_EQ(h.Text(5, 10, 4), "AD__");

  Type("ABCD");
  Key(scan::kLeft);
  Key(scan::kLeft);
  Type("\b");   // underscore over B
  Type("\r");
  // The underscore left by the backspace is skipped, closing the text up to "ACD".
  EXPECT_EQ(TextField(4), "ACD");
}

TEST_F(EditorTest, EscapeClearsButStaysAndBlanksGiveNothing) {
  // Escape turns the cells back into underscores but keeps editing, so the Enter that follows
  // returns nothing.
  Type("AB\x1b\r");
  EXPECT_EQ(TextField(4), "");
  EXPECT_EQ(h.Text(5, 10, 4), "____");
  // A field holding only blanks also gives an empty result.
  Type("   \r");
  EXPECT_EQ(TextField(4), "");
}

TEST_F(EditorTest, TextFieldShowsItsHelpLineAndClearsRow25) {
  h.p().palette.TextColour = 7;
  h.p().palette.BackColour = 1;
  h.p().palette.HighlightColour2 = 15;
  Type("X");
  // With no Enter the call never finishes, which leaves the help line on screen to inspect; its
  // key names use HighlightColour2.
  EXPECT_FALSE(h.Call([](Program& p) {
    EditTextField(p, "X", 5, 10, 4);
  }));
  EXPECT_EQ(testing::Trimmed(h.Row(25)),
            "Strike ESC to Erase Entry - <CR> to Write Record");
  EXPECT_EQ(h.Fg(25, 8), 15);
  Type("\r");
  // Once the editor returns, row 25 is cleared.
  EXPECT_TRUE(h.Call([](Program& p) { EditTextField(p, "X", 5, 10, 4); }));
  EXPECT_EQ(testing::Trimmed(h.Row(25)), "");
}

// The lock byte's top bit is Insert, 0x40 is Caps and 0x20 is Num. Only Insert, alone or with
// Caps, inserts. With the cursor on B, inserting gives "AXBC" and overwriting gives "AXC".
TEST_F(EditorTest, InsertModeNeedsExactlyInsertWithOrWithoutCaps) {
  struct Case {
    uint8_t lock_state;
    std::string result;
  } cases[] = {
      {0x80, "AXBC"},         // Insert alone
      {0xC0, "AXBC"},         // Insert and Caps Lock
      {0xA0, "AXC"},          // Num Lock as well: overwrite
      {0x00, "AXC"},
  };
  for (const auto& c : cases) {
    h.screen.Clear();
    Type("ABC");
    Key(scan::kHome);
    Key(scan::kRight);
    h.keyboard.SetLockState(c.lock_state);
    Type("X\r");
    EXPECT_EQ(TextField(5), c.result) << int(c.lock_state);
  }
}

TEST_F(EditorTest, DeleteClosesTheGap) {
  Type("ABCD");
  Key(scan::kHome);
  Key(scan::kRight);
  // Delete on B pulls C and D one cell left.
  Key(scan::kDelete);
  Type("\r");
  EXPECT_EQ(TextField(6), "ACD");
}

TEST_F(EditorTest, EndMovesToTheEndOfTheText) {
  Type("AB");
  Key(scan::kHome);
  // End moves to just after the last character typed, not to the end of the field.
  Key(scan::kEnd);
  Type("C\r");
  EXPECT_EQ(TextField(6), "ABC");
}

TEST_F(EditorTest, DigitFieldBeepsWhenFullAndOverwritesTheLastDigit) {
  Type("1234\r");
  // In digit mode a full field beeps, and the extra digit replaces the last one.
  EXPECT_EQ(Field(kModeDigits, 3), "124");
  EXPECT_EQ(h.screen.Beeps(), 1u);
}

TEST_F(EditorTest, TextModeOverwritesSilentlyAndFoldsCase) {
  Type("abcd\r");
  // Text mode replaces the last character without a beep and folds case.
  EXPECT_EQ(Field(kModeText, 3), "ABD");
  EXPECT_EQ(h.screen.Beeps(), 0u);
}

TEST_F(EditorTest, EscapeThenEnterGivesNothing) {
  h.screen.WriteCells(5, 10, "___", 0x07);
  Type("12\x1b\r");
  EXPECT_EQ(Field(kModeDigits, 3), "");
  EXPECT_EQ(h.Text(5, 10, 3), "___");
}

TEST_F(EditorTest, FieldTakesWhatIsAlreadyShown) {
  h.screen.WriteCells(5, 10, "12_", 0x07);
  Type("\r");
  EXPECT_EQ(Field(kModeDigits, 3), "12");
}

// Left, backspace and the letter are each refused with a beep (three beeps), so only 5 is entered.
TEST_F(EditorTest, DigitFieldRefusesCursorKeysAndLetters) {
  h.screen.WriteCells(5, 10, "___", 0x07);
  Key(scan::kLeft);
  Type("\b");
  Type("a5\r");
  EXPECT_EQ(Field(kModeDigits, 3), "5");
  EXPECT_EQ(h.screen.Beeps(), 3u);
}

TEST_F(EditorTest, ACompleteCallInTheCellBeingEnteredRefusesTyping) {
  h.screen.WriteCells(5, 10, "___", 0x07);
  Type("7\r");
  EXPECT_EQ(Field(kModeDigits, 3), "7");
  h.screen.WriteCells(5, 10, "___", 0x07);
  Type("7\r");
  std::string result;
  ASSERT_TRUE(h.Call([&](Program& p) {
    FieldSpec field{kModeDigits, 5, 10, 3, 0};
    // With cell_holds_call set, the same 7 that was taken above is refused with a beep, and Enter
    // then returns nothing.
    field.cell_holds_call = true;
    result = EditField(p, field);
  }));
  EXPECT_EQ(result, "");
  EXPECT_EQ(h.screen.Beeps(), 1u);
}

// In level mode the 8 and the x beep, and the p comes back as upper-case form "P" with its raw
// code.
TEST(ReadFilteredKey, LevelModeAcceptsItsKeysAndBeepsAtOthers) {
  Harness h;
  FillKeyFilterTable(h.p());
  h.keyboard.TypeText("8xp");
  FilteredKey key;
  ASSERT_TRUE(h.Call([&](Program& p) { key = ReadFilteredKey(p, kModeLevel); }));
  EXPECT_EQ(key.form, "P");
  EXPECT_EQ(key.code, 'p');
  EXPECT_FALSE(key.extended);
  EXPECT_EQ(h.screen.Beeps(), 2u);

  // "Accepted" means the call returned. A refused key leaves the reader waiting, so the call
  // reports false when the script ends.
  struct Case {
    std::string key;
    bool accepted;
  } cases[] = {
      {"1", true}, {"7", true}, {"0", false}, {"D", true}, {"r", true},
      {"\r", true}, {"\x1b", true}, {" ", false},
      {ExtendedKey(scan::kF1), true}, {ExtendedKey(scan::kF10), true},
      {ExtendedKey(scan::kAltS), true}, {ExtendedKey(scan::kHome), false},
      {ExtendedKey(114), false},
  };
  for (const auto& c : cases) {
    // A fresh harness for each case keeps beeps and leftover keys from one case out of the next.
    Harness each;
    FillKeyFilterTable(each.p());
    each.keyboard.Type(c.key);
    bool returned = each.Call([](Program& p) { ReadFilteredKey(p, kModeLevel); });
    EXPECT_EQ(returned, c.accepted) << int(c.key.back());
  }
}

TEST(ReadFilteredKey, StrainModeTakesStrainLettersAndScan114) {
  // Strain mode accepts these four keys, including extended code 114.
  for (const std::string& key :
       {std::string("s"), std::string("N"), ExtendedKey(114),
        ExtendedKey(scan::kAltS)}) {
    Harness h;
    FillKeyFilterTable(h.p());
    h.keyboard.Type(key);
    EXPECT_TRUE(h.Call([](Program& p) { ReadFilteredKey(p, kModeStrain); }));
  }
  Harness h;
  FillKeyFilterTable(h.p());
  // Both 1 and P are refused, with one beep each, and the reader is still waiting.
  h.keyboard.TypeText("1P");
  EXPECT_FALSE(h.Call([](Program& p) { ReadFilteredKey(p, kModeStrain); }));
  EXPECT_EQ(h.screen.Beeps(), 2u);
}

}  // namespace
}  // namespace korvale
