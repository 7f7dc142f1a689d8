#pragma once
// The two field editors. Both draw their fields as underscores and read the
// entry back from the screen.

#include <optional>
#include <string>
#include <string_view>

namespace korvale {

class Console;

// Input modes of the key-filter table.
enum FieldModeId { kModeDigits = 1, kModeLevel = 2, kModeStrain = 3, kModeText = 4 };

// Fills the key-filter table rows 1-4 as at start-up.
void FillKeyFilterTable(Console& p);

struct FilteredKey {
  int code = 0;      // character code as typed, or the scan code
  std::string form;  // the character (a capital when the mode folds case)
  bool extended = false;
};

// Waits for a key the mode accepts; every other key beeps.
FilteredKey ReadFilteredKey(Console& p, int mode);

// The text-field editor with cursor keys and insert mode. The field is
// `length` cells from (row, column); returns the text entered ("" when
// blank). allowed lists the accepted characters as capitals.
std::string EditTextField(Console& p, std::string_view allowed, int row, int column,
                   int length);

// The left-to-right field editor driven by the key-filter table. The caller
// sets the field; the entry is returned.
struct FieldSpec {
  int mode = kModeDigits;
  int row = 1;
  int column = 1;
  int length = 1;
  // A digit field whose last cell may be typed over without a beep once it
  // is full (the link settings, where a value is corrected in place).
  bool overtype_last_quietly = false;
  // The auction cell being entered already holds a complete call: every
  // key that would be typed beeps instead.
  bool cell_holds_call = false;
};
std::string EditField(Console& p, const FieldSpec& field);
// EditField for a question that may be left: Escape on a field with nothing
// in it gives none (Escape on a filled field still erases it).
std::optional<std::string> EditFieldOrLeave(Console& p, const FieldSpec& field);

}  // namespace korvale
