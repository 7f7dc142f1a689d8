/*
 * Runs the keyboard entry of one East or West call as a small state machine whose text lives in
 * the auction cell itself. CallEntry holds a reference to that cell, so each key edits it in
 * place, and CheckSufficient, reading through the slot, sees the call being composed. The entry is
 * in the level state, waiting for a call or a digit, or in the strain state after a digit.
 * EnterCall builds a fresh CallEntry per call.
 */
#include "table/bid_entry.h"

#include <algorithm>
#include <string>

#include "frame/field_editors.h"
#include "frame/keys.h"
#include "frame/program.h"
#include "frame/prompts.h"
#include "frame/run_loop.h"
#include "frame/screen_services.h"
#include "platform/keyboard.h"
#include "table/contract.h"

namespace korvale {
namespace {

// The entry state doubles as the class handed to ReadFilteredKey, so which keys are read follows
// the state.
constexpr int kLevelState = kModeLevel;
constexpr int kStrainState = kModeStrain;

// The state of one entry. The cell itself holds what has been composed.
class CallEntry {
 public:
  CallEntry(Console& p, Slot& slot, int cell, char seat, int row, int column,
            int bids_made, Step on_quit)
      : p_(p),
        slot_(slot),
        text_(slot.AuctionCells[static_cast<std::size_t>(cell)]),
        cell_(cell),
        seat_(seat),
        row_(row),
        column_(column),
        echo_column_(column),
        bids_made_(bids_made),
        on_quit_(on_quit) {}

  void Run() {
    ShowBidsMade(p_, bids_made_);
    p_.keyboard.SetLockState(lock::kNum);
    CursorTo(column_);
    for (;;) {
      FilteredKey key = ReadFilteredKey(p_, key_class_);
      if (key.extended) {
        FunctionKey(key.code);
      } else if (key.form[0] == kEnter) {
        // A lone level digit is no call: Enter beeps, empties the cell and keeps reading keys.
        if (InStrainState()) {
          p_.screen.Beep();
          Cancel();
          continue;
        }
        p_.screen.SetCursorVisible(false);
        return;
      } else if (key.form[0] == kEscape) {
        Cancel();
      } else {
        Typed(key.form[0]);
      }
    }
  }

 private:
  // Only a level digit in the cell: the strain is still to come.
  bool InStrainState() const {
    return key_class_ == kStrainState && text_.size() == 1;
  }
  // Complete calls are at least four characters, e.g. "1 CW" or "PassE"; a typed digit alone is
  // one.
  bool HoldsCompleteCall() const { return text_.size() > 3; }

  void CursorTo(int column) {
    p_.screen.Locate(row_, column);
    p_.screen.SetCursorVisible(true);
  }
  void Echo(int column, std::string_view text) {
    p_.screen.PrintAt(row_, column, text);
  }

  void FunctionKey(int code) {
    switch (code) {
      case scan::kF1: return StrainKey("C");
      case scan::kF2: return StrainKey("D");
      case scan::kF3: return StrainKey("H");
      case scan::kF4: return StrainKey("S");
      case scan::kF5: return StrainKey("NT");
      case scan::kF6:
        if (!text_.empty()) return p_.screen.Beep();
        return Typed('P');
      case scan::kF7:
        // The digit is dropped first, so the double is judged by DoubleAllowed like any other.
        if (InStrainState()) {
          // The typed digit gives way to the double.
          text_.clear();
          key_class_ = kLevelState;
          echo_column_ = column_;
          Echo(column_, " ");
          CursorTo(column_);
        }
        return Typed('D');
      case scan::kF8:
        if (InStrainState()) return p_.screen.Beep();
        return Typed('R');
      case scan::kF9:
        // Each F9 raises the next function-key bid one more level; only Cancel resets the count.
        ++level_ups_;
        return;
      case scan::kF10:
        return Cancel();
      case scan::kAltS:
        Quit();
      default:  // Ctrl+PrtSc (scan 114): not a call key
        return p_.screen.Beep();
    }
  }

  void StrainKey(const std::string& strain) {
    if (text_.empty()) return FunctionKeyBid(strain);
    if (InStrainState()) {
      const std::string digit = text_;
      // The cell must hold the full bid, e.g. "3 HW", before CheckSufficient reads it; on refusal
      // only the digit is restored, so another strain can still be chosen.
      text_ = digit + " " + strain + seat_;
      if (!CheckSufficient(slot_, cell_, SufficiencyMode::kTyped)) {
        text_ = digit;
        return p_.screen.Beep();
      }
      Echo(echo_column_, strain);
      return;
    }
    p_.screen.Beep();
  }

  void FunctionKeyBid(const std::string& strain) {
    // Starts at the most recent bid's level: after "2 HN", F4 gives "2 S", which is sufficient,
    // while F3 gives "2 H", which is insufficient and is raised to 3.
    char level = DefaultLevel(slot_.AuctionCells, cell_);
    text_ = std::string{level, ' '} + strain;
    if (!CheckSufficient(slot_, cell_, SufficiencyMode::kFunctionKey)) {
      ++level;
    }
    // No sufficient bid in this strain exists above 7. F9 raises come after this test and are
    // capped at 7, so level 3 with two F9 presses becomes 5.
    if (level > '7') {
      text_.clear();
      return p_.screen.Beep();
    }
    if (level_ups_ > 0) {
      level = static_cast<char>(std::min(level + level_ups_, int{'7'}));
    }
    text_ = std::string{level, ' '} + strain;
    Echo(column_, text_);
    CursorTo(column_ + 2);
    text_ += seat_;
  }

  void Typed(char c) {
    if (HoldsCompleteCall()) return p_.screen.Beep();
    if (key_class_ == kStrainState) return TypedStrain(c);
    switch (c) {
      case 'P': return Complete("P", "ass", "Pass");
      case 'D':
        if (!DoubleAllowed(slot_.AuctionCells, cell_)) return p_.screen.Beep();
        return Complete("D", "'ble", "D'ble");
      case 'R':
        if (!RedoubleAllowed(slot_.AuctionCells, cell_)) {
          return p_.screen.Beep();
        }
        return Complete("R", "eDbl", "ReDbl");
      default:  // a level digit
        Echo(echo_column_, std::string(1, c));
        echo_column_ += 2;
        key_class_ = kStrainState;
        text_ = std::string(1, c);
        CursorTo(echo_column_);
    }
  }

  void Complete(std::string_view key, std::string_view rest,
                const std::string& call) {
    Echo(echo_column_, key);
    p_.screen.Print(rest);
    CursorTo(column_);
    text_ = call + seat_;
  }

  void TypedStrain(char c) {
    // N is shown and stored as "NT"; any other letter stands as it is.
    const std::string strain = c == 'N' ? "NT" : std::string(1, c);
    Echo(echo_column_, strain);
    text_ = text_.substr(0, 1) + " " + strain + seat_;
    if (CheckSufficient(slot_, cell_, SufficiencyMode::kTyped)) return;
    p_.screen.Beep();
    // Unlike the strain-key path, an insufficient typed bid empties the cell and returns to the
    // level state.
    text_.clear();
    echo_column_ -= 2;
    Echo(column_, "    ");
    key_class_ = kLevelState;
    CursorTo(column_);
  }

  void Cancel() {
    level_ups_ = 0;
    echo_column_ = column_;
    key_class_ = kLevelState;
    // Five blanks cover the widest call shown, such as "D'ble" or "ReDbl".
    Echo(column_, "     ");
    text_.clear();
    CursorTo(column_);
  }

  [[noreturn]] void Quit() {
    // Emptied before the transfer, so the abandoned cell holds no half-made call.
    text_.clear();
    throw Transfer{on_quit_, QuitBy::kUser};
  }

  Console& p_;
  Slot& slot_;
  std::string& text_;
  const int cell_;
  const char seat_;
  const int row_;
  const int column_;
  // Where the next typed character echoes: the call's column, two more once a digit is typed.
  int echo_column_;
  int key_class_ = kLevelState;
  int level_ups_ = 0;
  const int bids_made_;
  const Step on_quit_;
};

}  // namespace

void ShowBidKeys(Console& p) {
  SetPrompt(p, Prompt::kBidKeys);
  ShowPrompt(p, 25, 1, p.palette.BackColour, p.palette.HighlightColour);
}

void ShowBidsMade(Console& p, int bids_made) {
  HighlightColours(p);
  p.screen.Locate(3, 55);
  p.screen.Print("Bids Made =");
  p.screen.Colour(p.palette.TextColour, p.palette.BackColour);
  p.screen.PrintNumber(bids_made);
  HighlightColours(p);
}

bool CheckSufficient(Slot& slot, int cell, SufficiencyMode mode) {
  if (BidIsSufficient(slot.AuctionCells, cell)) return true;
  // Only scripted mode rewrites the cell: "1 SN" found insufficient becomes "PassN", the seat
  // taken from the text's last character.
  if (mode == SufficiencyMode::kScripted) {
    std::string& text = slot.AuctionCells[static_cast<std::size_t>(cell)];
    text = "Pass" + std::string(1, CallSeat(text));
  }
  return false;
}

void EnterCall(Console& p, Slot& slot, int cell, char seat, int row,
               int column, int bids_made, Step on_quit) {
  CallEntry(p, slot, cell, seat, row, column, bids_made, on_quit).Run();
}

}  // namespace korvale
