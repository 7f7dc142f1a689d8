/*
 * Keyboard input for on-screen fields: a key-filter table with one row per input mode, a key
 * reader that beeps on rejected keys, a free text editor with cursor keys and insert, and a
 * left-to-right editor driven by the table. Both editors draw the field as underscores and take
 * the entry from the screen cells, so what is displayed is what is returned. ReadFilteredKey, and
 * therefore EditField, needs FillKeyFilterTable to have filled rows 1-4 first.
 */
#include "frame/field_editors.h"

#include <algorithm>

#include "frame/keys.h"
#include "frame/console.h"
#include "frame/prompts.h"
#include "frame/screen_services.h"
#include "platform/keyboard.h"

namespace korvale {

namespace {

// The mark of an empty cell; a cell showing it counts as unfilled in both editors.
constexpr char kUnderscore = '_';

// Packs scan codes one per char so that a row's further_scans can be searched with find; the
// lookup casts the key's code to char in the same way.
std::string Scans(std::initializer_list<int> codes) {
  std::string s;
  for (int c : codes) s.push_back(static_cast<char>(c));
  return s;
}

void ShowCursorAt(Console& p, int row, int column) {
  p.screen.Locate(row, column);
  p.screen.SetCursorVisible(true);
}

// Only the exact lock-state values 128 and 192 count; any other value, including those with
// further bits set, writes over the cell at the cursor instead of inserting.
bool InsertModeOn(Console& p) {
  uint8_t state = p.keyboard.LockState();
  return state == 128 || state == 192;
}

}  // namespace

// Rows are indexed by mode number, so the table needs at least five entries; Enter and Escape are
// in every row's further keys so that each editor can always finish or clear a field.
void FillKeyFilterTable(Console& p) {
  const std::string enter_escape{kEnter, kEscape};
  auto& t = p.entry.KeyFilterTable;
  t[kModeDigits] = {'0', '9', enter_escape, true, 0, 0, ""};
  t[kModeLevel] = {'1', '7', "pPdDrR" + enter_escape, true, scan::kF1,
                   scan::kF10, Scans({scan::kAltS})};
  t[kModeStrain] = {0, 0, "sShHdDcCnN" + enter_escape, true, scan::kF1,
                    scan::kF10, Scans({114, scan::kAltS})};
  t[kModeText] = {'0', 'z', enter_escape, true, 0, 0, ""};
}

// The mode is clamped, so 0 reads row 1 and 9 reads row 4. An extended key arrives as NUL plus
// scan code. A range counts only when its upper bound is positive, so a 0,0 range admits nothing
// and only the further list applies. In mode 2, 'p' passes the further list and comes back as code
// 112 with form "P".
FilteredKey ReadFilteredKey(Console& p, int mode) {
  const KeyFilterRow& row =
      p.entry.KeyFilterTable.at(static_cast<size_t>(std::clamp(mode, 1, 4)));
  for (;;) {
    std::string key = p.WaitKey();
    if (key[0] == '\0' && key.size() == 2) {
      int code = static_cast<unsigned char>(key[1]);
      bool accepted = (code >= row.low_scan && code <= row.high_scan &&
                       row.high_scan > 0) ||
                      row.further_scans.find(static_cast<char>(code)) !=
                          std::string::npos;
      if (accepted) return {code, std::string(1, key[1]), true};
    } else {
      int code = static_cast<unsigned char>(key[0]);
      bool accepted = (code >= row.low_code && code <= row.high_code &&
                       row.high_code > 0) ||
                      row.further_keys.find(key[0]) != std::string::npos;
      if (accepted) {
        std::string form = key.substr(0, 1);
        // Only form is folded; code keeps the key as typed, so a caller that compares code sees
        // lower case.
        if (row.fold_case && code >= 'a' && code <= 'z') {
          form[0] = static_cast<char>(code - 32);
        }
        return {code, form, false};
      }
    }
    // The function returns only on an accepted key; anything else beeps and the wait starts again.
    p.screen.Beep();
  }
}

std::string EditTextField(Console& p, std::string_view allowed, int row, int column,
                   int length) {
  const int first = column;
  const int last = column + length - 1;
  auto cell = [&](int c) { return static_cast<char>(p.screen.CharAt(row, c)); };

  std::string text;
  int cursor = first;
  // A field longer than two cells whose first cell already holds text keeps that text as the
  // starting entry; a field of one or two cells is always cleared.
  if (cell(first) == kUnderscore || length <= 2) {
    ShowCursorAt(p, row, first);
    p.screen.PrintAt(row, first, std::string(static_cast<size_t>(length), kUnderscore));
  }
  if (length > 2) {
    SetPrompt(p, Prompt::kEditHelp);
    ShowPrompt(p, 25, 1, p.palette.TextColour, p.palette.HighlightColour2);
  }
  ShowCursorAt(p, row, cursor);

  for (;;) {
    // A one-cell field is done as soon as it holds its character.
    if (length == 1 && text.size() == 1) break;
    // Keys are upper-cased before the allowed check, so allowed must list capitals.
    std::string key = UpperKey(p.WaitKey());
    const bool extended = key[0] == '\0' && key.size() == 2;
    const int scan_code = extended ? static_cast<unsigned char>(key[1]) : -1;

    if (!extended && key[0] == kBackspace && cursor > first) {
      --cursor;
      p.screen.PrintAt(row, cursor, "_");
      if (!text.empty()) text.pop_back();
    } else if (!extended && key[0] == kEscape) {
      cursor = first;
      p.screen.PrintAt(row, first, std::string(static_cast<size_t>(length), kUnderscore));
    } else if (scan_code == scan::kRight && cursor < last &&
               cell(cursor + 1) != kUnderscore) {
      // Right moves only onto a cell that already holds something, never into the blank part of
      // the field.
      ++cursor;
    } else if (scan_code == scan::kLeft && cursor > first) {
      --cursor;
    } else if (scan_code == scan::kHome) {
      cursor = first;
    } else if (scan_code == scan::kEnd) {
      // When the next two cells are blank the cursor stays. Otherwise it walks right until it
      // reaches an underscore or a blank followed two cells later by another blank, and it is then
      // held at last.
      if (!(cell(cursor + 1) == ' ' && cell(cursor + 2) == ' ')) {
        while (cell(cursor) != kUnderscore &&
               !(cell(cursor) == ' ' && cell(cursor + 2) == ' ') &&
               cursor <= last) {
          ++cursor;
        }
        if (cursor > last) cursor = last;
      }
    } else if (scan_code == scan::kDelete) {
      // With first 10 and text "ABC", a cursor at 11 gives left "A" and right "C", and "C " is
      // printed from 11. The screen then reads "AC " and trims to "AC".
      const int held = static_cast<int>(text.size());
      if (cursor <= first - 1 + held) {
        std::string left = text.substr(0, static_cast<size_t>(cursor - first));
        std::string right =
            text.substr(left.size() + 1);  // the last held - |left| - 1
        p.screen.PrintAt(row, cursor, right + " ");
        text = left + right;
      }
    } else if (!extended && key[0] == kEnter) {
      break;
    } else if (!extended && allowed.find(key[0]) != std::string_view::npos) {
      // After a character is typed in the last cell the cursor sits at last + 1. A further
      // character beeps and replaces the last cell.
      if (cursor > last) {
        p.screen.Beep();
        cursor = last;
        p.screen.PrintAt(row, cursor, key);
        ++cursor;
      } else if (InsertModeOn(p) &&
                 static_cast<int>(text.size()) > cursor - first) {
        text.insert(static_cast<size_t>(cursor - first), key);
        if (static_cast<int>(text.size()) > length) {
          text.resize(static_cast<size_t>(length));
        }
        p.screen.SetCursorVisible(false);
        p.screen.PrintAt(row, first, text);
        ++cursor;
      } else {
        p.screen.PrintAt(row, cursor, key);
        ++cursor;
      }
    }

    // The entry is rebuilt from the screen after every key, so underscores left by Backspace are
    // skipped: cells "A_C_" give "AC".
    text.clear();
    for (int c = first; c <= last; ++c) {
      if (cell(c) != kUnderscore) text.push_back(cell(c));
    }
    text = TrimRight(text);
    ShowCursorAt(p, row, std::min(cursor, last));
  }

  if (text.find_first_not_of(' ') == std::string::npos) text.clear();
  NormalColours(p);
  // Clears the help prompt from row 25.
  ClearToLineEnd(p, 25, 1);
  return text;
}

namespace {

// may_leave lets Escape on an empty field return nullopt. last_filled starts at the rightmost cell
// already showing something, so a prefilled field is returned as shown if Enter comes first;
// typing still starts at the first cell.
std::optional<std::string> EditFieldLeaving(Console& p, const FieldSpec& field,
                                            bool may_leave) {
  const int first = field.column;
  const int last = field.column + field.length - 1;
  bool full = false;
  int last_filled = first - 1;
  for (int c = first; c <= last; ++c) {
    if (p.screen.CharAt(field.row, c) != kUnderscore) last_filled = c;
  }
  int cursor = first;
  ShowCursorAt(p, field.row, cursor);

  for (;;) {
    FilteredKey key = ReadFilteredKey(p, field.mode);
    if (key.extended) {
      // Modes 1 and 4 admit no extended key; call entry has its own editor.
      continue;
    }
    if (key.code == kEnter) {
      p.screen.SetCursorVisible(false);
      break;
    }
    if (key.code == kEscape) {
      if (may_leave && last_filled < first) {
        p.screen.SetCursorVisible(false);
        return std::nullopt;
      }
      full = false;
      p.screen.PrintAt(field.row, first,
              std::string(static_cast<size_t>(field.length), kUnderscore));
      last_filled = 0;
      cursor = first;
      ShowCursorAt(p, field.row, cursor);
      continue;
    }
    if (key.code < ' ') continue;
    if (field.mode == kModeDigits && full) {
      p.screen.Beep();
      p.screen.Locate(field.row, cursor);
    }
    // Every printable key beeps and nothing is written.
    if (field.cell_holds_call) {
      p.screen.Beep();
      continue;
    }
    p.screen.PrintAt(field.row, cursor, key.form);
    if (cursor > last_filled) last_filled = cursor;
    // At the last cell the cursor stays, so later keys overwrite that cell. Unless
    // overtype_last_quietly is set, full makes a digit field beep first.
    if (last_filled == last && cursor == last) {
      if (!field.overtype_last_quietly) full = true;
      p.screen.Locate(field.row, cursor);
    } else {
      ++cursor;
      p.screen.Locate(field.row, cursor);
    }
  }

  p.screen.SetCursorVisible(false);
  std::string text;
  // The result is every cell from first to last_filled as shown, untrimmed; it is "" when nothing
  // was filled.
  if (last_filled >= first) {
    for (int c = first; c <= last_filled; ++c) {
      text.push_back(static_cast<char>(p.screen.CharAt(field.row, c)));
    }
  }
  p.screen.SetCursorVisible(true);
  return text;
}

}  // namespace

std::string EditField(Console& p, const FieldSpec& field) {
  // With may_leave false, nullopt is never returned, so the dereference always has a value.
  return *EditFieldLeaving(p, field, false);
}

std::optional<std::string> EditFieldOrLeave(Console& p, const FieldSpec& field) {
  return EditFieldLeaving(p, field, true);
}

}  // namespace korvale
