#include "remote/link_setup.h"

#include "frame/field_editors.h"
#include "frame/keys.h"
#include "frame/main_menu.h"
#include "frame/program.h"
#include "frame/prompts.h"
#include "frame/screen_services.h"
#include "library/named_game.h"
#include "library/saved_position.h"
#include "platform/fault.h"
#include "platform/text_items.h"
#include "records/game_file.h"
#include "records/saved_game_list.h"

namespace korvale {

namespace {

constexpr char kEnterKey[] = {kEnter, 0};
constexpr char kEscapeKey[] = {kEscape, 0};

// Waits for one of the allowed keys (compared upper-cased); others are
// ignored without a beep.
char ReadChoice(Program& p, std::string_view allowed) {
  for (;;) {
    std::string key = UpperKey(p.WaitKey());
    if (key.size() == 1 && allowed.find(key[0]) != std::string_view::npos) return key[0];
  }
}

struct PartnerLine {
  std::string name;
  std::string seat;
};

// The first two items of the game's saved position, when it has them.
std::optional<PartnerLine> ReadPartnerLine(Program& p) {
  try {
    std::unique_ptr<File> file = p.disk.Open(PositionPath(p.st), OpenMode::kRead);
    TextItemReader reader(*file);
    PartnerLine line;
    line.name = reader.NextItem();
    line.seat = reader.NextItem();
    if (reader.past_end()) return std::nullopt;
    return line;
  } catch (const RuntimeFault&) {
    return std::nullopt;  // absent or unreadable: a new remote game
  }
}

std::string SeatName(std::string_view seat) { return seat == "W" ? "WEST" : "EAST"; }

// The existing-game check of a named game; true when the user takes the
// game as it is.
bool ConfirmExisting(Program& p, int r0, const PartnerLine& line) {
  ProgramState& st = p.st;
  const bool remote = line.seat == "E" || line.seat == "W";
  p.screen.Locate(r0 + 3, 1);
  if (remote) {
    p.screen.Print("FILE `" + st.GameTitle + "' IS FOR PLAY WITH " + line.name +
                   " AS " + SeatName(line.seat) + ".");
  } else {
    p.screen.Print("FILE `" + st.GameTitle + "' IS NOT A COMMUNICATIONS FILE");
  }
  p.screen.Locate(r0 + 5, 1);
  p.screen.Print("IS THIS THE DESIRED FILE? (Y/N)");
  if (ReadChoice(p, "YN") == 'Y' && remote) {
    st.PartnerName = line.name;
    st.PartnerSeat = line.seat;
    return true;
  }
  for (int row : {r0 + 3, r0 + 5}) {
    p.screen.Locate(row, 1);
    p.screen.Print(std::string(78, ' '));
  }
  return false;
}

// Seat, partner's name and the confirmation of a new remote game; false on
// Escape.
bool NewRemoteGame(Program& p, int r0) {
  ProgramState& st = p.st;
  for (;;) {
    ShowLine(p, "WHICH DIRECTION WILL YOU BE BIDDING? (East or West)  _", r0 + 3, 1,
             st.HighlightColour);
    p.screen.Locate(r0 + 3, 54);
    p.screen.SetCursorVisible(true);
    const char seat = ReadChoice(p, "WE");
    p.screen.Print(std::string(1, seat));
    st.PartnerSeat = seat == 'W' ? "E" : "W";

    KeyFilterRow& text_row = st.KeyFilterTable[kModeText];
    const std::string further = text_row.further_keys;
    for (;;) {
      p.screen.Locate(r0 + 5, 1);
      p.screen.Print("TYPE IN THE NAME OF YOUR PARTNER  _______________.");
      text_row.further_keys = std::string{' ', kBackspace, kEnter, kEscape};
      std::string name = EditField(p, FieldSpec{kModeText, r0 + 5, 35, 15});
      text_row.further_keys = further;
      if (!TrimRight(name).empty()) {
        st.PartnerName = name;
        break;
      }
      p.screen.Beep();
    }

    SetPrompt(p, Prompt::kChanges);
    ShowPrompt(p, r0 + 7, 1, st.TextColour, st.HighlightColour);
    SetPrompt(p, Prompt::kEscExit);
    ShowPrompt(p, 25, 1, st.TextColour, st.HighlightColour);
    HighlightColours(p);
    const char answer = ReadChoice(p, std::string("YN") + kEscape);
    if (answer == kEscape) return false;
    if (answer == 'N') return true;
  }
}

// The open-failure line; true for another try, false to give up.
bool OpenFailed(Program& p, int code) {
  ProgramState& st = p.st;
  NormalColours(p);
  ClearToLineEnd(p, 25, 1);
  int column = 1;
  auto piece = [&](std::string_view text, int colour) {
    PutTextDirect(p, 0, text, 25, column, AttributeFor(p, colour));
    column += static_cast<int>(text.size());
  };
  piece("COMMUNICATION NOT ESTABLISHED (ERROR=", st.TextColour);
  piece(Screen::NumberForm(code), st.HighlightColour);
  piece(") - ", st.TextColour);
  piece("<CR>", st.HighlightColour);
  piece(" TO TRY AGAIN - ", st.TextColour);
  piece("`ESC'", st.HighlightColour);
  piece(" TO ABORT", st.TextColour);
  for (;;) {
    std::string key = p.WaitKey();
    if (key == kEnterKey) return true;
    if (key == kEscapeKey) return false;
  }
}

}  // namespace

int OpenLink(Program& p, const LinkSettings& settings) {
  if (p.link) return fault::kFileAlreadyOpen;
  if (!p.link_port) return fault::kDeviceUnavailable;
  try {
    p.link = p.link_port->Open(settings.OptionText());
  } catch (const RuntimeFault& fault) {
    return fault.code;
  }
  return 0;
}

void SettingsScreen(Program& p, LinkSettings& settings) {
  ProgramState& st = p.st;
  NormalColours(p);
  p.screen.Clear();
  InverseColours(p);
  p.screen.Locate(1, 1);
  p.screen.Print("INQUIRE/CHANGE COMMUNICATIONS DEFAULTS");
  HighlightColours(p);
  static constexpr const char* kLines[] = {
      "1. BAUD       (300)*      ____", "2. PARITY     (Even)*     _",
      "3. STOP BITS  (1)*        _",    "4. ADAPTER #  (1)*        _",
      "5. DATA BITS  (7)*        _",    "   *DEFAULT"};
  for (int i = 0; i < 6; ++i) {
    p.screen.Locate(3 + i, 1);
    p.screen.Print(kLines[i]);
  }
  NormalColours(p);
  p.screen.Locate(20, 1);
  p.screen.Print("A BEEP INDICATES AN INVALID ENTRY - CHECK YOUR COMMUNICATIONS "
                 "MANUAL FOR VALID  PARAMETERS");

  bool show_prompt = true;
  for (;;) {
    if (show_prompt) {
      SetPrompt(p, Prompt::kEscExit);
      ShowPrompt(p, 25, 1, st.TextColour, st.HighlightColour);
    }
    p.screen.SetCursorVisible(false);
    const char key = ReadChoice(p, std::string("12345") + kEscape);
    if (key == kEscape) return;
    const SettingItem& item = *FindSettingItem(key);
    const std::string blank(static_cast<size_t>(item.length), '_');
    p.screen.Locate(item.row, 27);
    p.screen.Print(blank);
    SetPrompt(p, Prompt::kEraseOrAbort);
    ShowPrompt(p, 25, 1, st.TextColour, st.HighlightColour);

    KeyFilterRow& digits = st.KeyFilterTable[kModeDigits];
    const KeyFilterRow saved = digits;
    if (key == '2') digits = {0, 0, std::string("SsOoMmEeNn") + kEnter + kEscape, true, 0, 0, ""};
    std::string text = EditField(
        p, FieldSpec{.mode = kModeDigits, .row = item.row, .column = 27,
                     .length = item.length, .overtype_last_quietly = true});
    digits = saved;

    show_prompt = true;
    if (text.empty()) continue;
    if (SettingAccepted(key, text)) {
      settings.*item.field = text;
      continue;
    }
    p.screen.Beep();
    p.screen.Locate(item.row, 27);
    p.screen.Print(blank);
    show_prompt = false;
  }
}

Step RemoteSetup(Program& p) {
  ProgramState& st = p.st;
  InverseColours(p);
  p.screen.Clear();
  ClearToLineEnd(p, 1, 1);
  p.screen.Locate(1, 1);
  p.screen.Print("INITIALIZE/PLAY WITH A PARTNER FROM A REMOTE TERMINAL:");
  HighlightColours(p);
  p.screen.Locate(3, 1);
  const int r0 = SavedGameList(p);

  bool existing = false;
  for (;;) {
    p.screen.SetCursorVisible(false);
    InColour(p, st.HighlightColour)
        .PrintAt(r0 + 1, 1, "ENTER THE NAME OF THE DESIRED FILE:    ________.FIL");
    std::string name = EditField(p, FieldSpec{kModeText, r0 + 1, 40, 8});
    if (name.empty()) return kMainMenuKeep;
    // The name becomes a file name: only a valid DOS name is taken.
    if (!IsValidGameName(name)) {
      p.screen.Beep();
      continue;
    }
    st.GameName = st.GameTitle = name;
    st.GameFileName = name + ".FIL";
    std::optional<PartnerLine> line = ReadPartnerLine(p);
    if (!line) break;
    if (ConfirmExisting(p, r0, *line)) {
      existing = true;
      break;
    }
  }
  if (!existing && !NewRemoteGame(p, r0)) return kMainMenuFull;

  LinkSettings settings;  // the defaults, whatever was changed before
  InColour(p, st.HighlightColour)
      .PrintAt(20, 1, "DO YOU WISH TO CHANGE ANY COMMUNICATIONS DEFAULTS? (Y/N)");
  if (ReadChoice(p, "YN") == 'Y') {
    SettingsScreen(p, settings);
  }

  if (st.NextDeal == 0) st.NextDeal = 1;
  for (;;) {
    const int code = OpenLink(p, settings);
    if (code == 0 || code == fault::kFileAlreadyOpen) break;
    if (!OpenFailed(p, code)) {
      p.link.reset();
      return kMainMenuFull;
    }
  }
  st.LinkMode = true;
  return kOpenNamedGame;
}

}  // namespace korvale
