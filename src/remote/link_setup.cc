/*
 * Runs the remote-game set-up chosen from the main menu, and the serial settings screen.
 * RemoteSetup asks for a game name and reads the first two items of its saved position with
 * ReadPartnerLine. It then either confirms an existing remote game with ConfirmExisting or asks
 * for the seat and partner of a new one with NewRemoteGame, storing PartnerName and PartnerSeat in
 * p.st.game. It offers SettingsScreen on a fresh LinkSettings and retries OpenLink until it
 * succeeds or OpenFailed gives up, then sets LinkMode and returns kOpenNamedGame. Key filter rows
 * in p.entry are changed only around an EditField call and restored afterwards.
 */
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

// These are one-key, null-terminated strings, compared with what WaitKey returns.
constexpr char kEnterKey[] = {kEnter, 0};
constexpr char kEscapeKey[] = {kEscape, 0};

// Waits for one of the allowed keys (compared upper-cased); others are
// ignored without a beep.
char ReadChoice(Console& p, std::string_view allowed) {
  for (;;) {
    // Keys are upper-cased, so 'w' counts as 'W'. The allowed set may include Escape, as in the
    // settings screen.
    std::string key = UpperKey(p.WaitKey());
    if (key.size() == 1 && allowed.find(key[0]) != std::string_view::npos) return key[0];
  }
}

struct PartnerLine {
  std::string name;
  std::string seat;
};

// The first two items of the game's saved position, when it has them.
std::optional<PartnerLine> ReadPartnerLine(Disk& disk, const GameSettings& game) {
  try {
    std::unique_ptr<File> file = disk.Open(PositionPath(game), OpenMode::kRead);
    TextItemReader reader(*file);
    PartnerLine line;
    line.name = reader.NextItem();
    line.seat = reader.NextItem();
    // A file with fewer than two items gives no partner line.
    if (reader.past_end()) return std::nullopt;
    return line;
  } catch (const RuntimeFault&) {
    // Every RuntimeFault, not only absence, makes the game count as new.
    return std::nullopt;  // absent or unreadable: a new remote game
  }
}

std::string SeatName(std::string_view seat) { return seat == "W" ? "WEST" : "EAST"; }

// The existing-game check of a named game; true when the user takes the
// game as it is.
bool ConfirmExisting(Console& p, GameSettings& game, int r0, const PartnerLine& line) {
  // Only a seat of "E" or "W" marks the file as a remote game.
  const bool remote = line.seat == "E" || line.seat == "W";
  p.screen.Locate(r0 + 3, 1);
  if (remote) {
    p.screen.Print("FILE `" + game.GameTitle + "' IS FOR PLAY WITH " + line.name +
                   " AS " + SeatName(line.seat) + ".");
  } else {
    p.screen.Print("FILE `" + game.GameTitle + "' IS NOT A COMMUNICATIONS FILE");
  }
  p.screen.Locate(r0 + 5, 1);
  p.screen.Print("IS THIS THE DESIRED FILE? (Y/N)");
  // Y on a file that is not remote still returns false, so the caller asks for another name.
  if (ReadChoice(p, "YN") == 'Y' && remote) {
    game.PartnerName = line.name;
    game.PartnerSeat = line.seat;
    return true;
  }
  // Both question rows are blanked so the next attempt starts on clean rows.
  for (int row : {r0 + 3, r0 + 5}) {
    p.screen.Locate(row, 1);
    p.screen.Print(std::string(78, ' '));
  }
  return false;
}

// Seat, partner's name and the confirmation of a new remote game; false on
// Escape.
bool NewRemoteGame(Console& p, GameSettings& game, int r0) {
  for (;;) {
    ShowLine(p, "WHICH DIRECTION WILL YOU BE BIDDING? (East or West)  _", r0 + 3, 1,
             p.palette.HighlightColour);
    p.screen.Locate(r0 + 3, 54);
    p.screen.SetCursorVisible(true);
    const char seat = ReadChoice(p, "WE");
    p.screen.Print(std::string(1, seat));
    // PartnerSeat holds the opposite of the seat typed: choosing W stores "E".
    game.PartnerSeat = seat == 'W' ? "E" : "W";

    KeyFilterRow& text_row = p.entry.KeyFilterTable[kModeText];
    // The text-mode extra keys are saved here and put back right after the edit, so the narrower
    // set applies only to the name field.
    const std::string further = text_row.further_keys;
    for (;;) {
      p.screen.Locate(r0 + 5, 1);
      p.screen.Print("TYPE IN THE NAME OF YOUR PARTNER  _______________.");
      text_row.further_keys = std::string{' ', kBackspace, kEnter, kEscape};
      std::string name = EditField(p, FieldSpec{kModeText, r0 + 5, 35, 15});
      text_row.further_keys = further;
      // A name of only spaces is refused with a beep, and the name is asked again.
      if (!TrimRight(name).empty()) {
        game.PartnerName = name;
        break;
      }
      p.screen.Beep();
    }

    SetPrompt(p, Prompt::kChanges);
    ShowPrompt(p, r0 + 7, 1, p.palette.TextColour, p.palette.HighlightColour);
    SetPrompt(p, Prompt::kEscExit);
    ShowPrompt(p, 25, 1, p.palette.TextColour, p.palette.HighlightColour);
    HighlightColours(p);
    // N accepts the entries, Y goes back to ask the seat and name again, and Escape abandons the
    // set-up.
    const char answer = ReadChoice(p, std::string("YN") + kEscape);
    if (answer == kEscape) return false;
    if (answer == 'N') return true;
  }
}

// The open-failure line; true for another try, false to give up.
bool OpenFailed(Console& p, int code) {
  NormalColours(p);
  ClearToLineEnd(p, 25, 1);
  int column = 1;
  // Each piece is written straight to row 25 and moves column on by its length, so the segments
  // follow each other in alternating colours.
  auto piece = [&](std::string_view text, int colour) {
    PutTextDirect(p, 0, text, 25, column, AttributeFor(p.palette, colour));
    column += static_cast<int>(text.size());
  };
  piece("COMMUNICATION NOT ESTABLISHED (ERROR=", p.palette.TextColour);
  piece(Screen::NumberForm(code), p.palette.HighlightColour);
  piece(") - ", p.palette.TextColour);
  piece("<CR>", p.palette.HighlightColour);
  piece(" TO TRY AGAIN - ", p.palette.TextColour);
  piece("`ESC'", p.palette.HighlightColour);
  piece(" TO ABORT", p.palette.TextColour);
  for (;;) {
    std::string key = p.WaitKey();
    // Only Enter or Escape ends the wait; all other keys are ignored.
    if (key == kEnterKey) return true;
    if (key == kEscapeKey) return false;
  }
}

}  // namespace

int OpenLink(LinkPort* port, std::unique_ptr<Link>& link,
             const LinkSettings& settings) {
  // An existing link is left untouched and reported as kFileAlreadyOpen, which RemoteSetup accepts
  // as success.
  if (link) return fault::kFileAlreadyOpen;
  if (!port) return fault::kDeviceUnavailable;
  try {
    link = port->Open(settings.OptionText());
  } catch (const RuntimeFault& fault) {
    // A fault from the port is returned as its code instead of propagating.
    return fault.code;
  }
  return 0;
}

void SettingsScreen(Console& p, LinkSettings& settings) {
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
      ShowPrompt(p, 25, 1, p.palette.TextColour, p.palette.HighlightColour);
    }
    p.screen.SetCursorVisible(false);
    const char key = ReadChoice(p, std::string("12345") + kEscape);
    if (key == kEscape) return;
    // ReadChoice allows only keys 1 to 5 here, so FindSettingItem always finds an item.
    const SettingItem& item = *FindSettingItem(key);
    // The item is blanked to its field length, for example four underscores for the speed.
    const std::string blank(static_cast<size_t>(item.length), '_');
    p.screen.Locate(item.row, 27);
    p.screen.Print(blank);
    SetPrompt(p, Prompt::kEraseOrAbort);
    ShowPrompt(p, 25, 1, p.palette.TextColour, p.palette.HighlightColour);

    KeyFilterRow& digits = p.entry.KeyFilterTable[kModeDigits];
    // The digits filter row is copied, and restored after the edit.
    const KeyFilterRow saved = digits;
    // For parity only, digits mode is replaced by a row that takes the parity letters in either
    // case, plus Enter and Escape.
    if (key == '2') digits = {0, 0, std::string("SsOoMmEeNn") + kEnter + kEscape, true, 0, 0, ""};
    std::string text = EditField(
        p, FieldSpec{.mode = kModeDigits, .row = item.row, .column = 27,
                     .length = item.length, .overtype_last_quietly = true});
    digits = saved;

    show_prompt = true;
    // An empty entry keeps the current value.
    if (text.empty()) continue;
    if (SettingAccepted(key, text)) {
      // The text is stored through the item's member pointer: "2400" under key 1 goes into Speed.
      settings.*item.field = text;
      continue;
    }
    p.screen.Beep();
    p.screen.Locate(item.row, 27);
    p.screen.Print(blank);
    // After a refused entry the field is blanked again, and the prompt is not redrawn on the next
    // pass.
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
  // r0 is the row given by SavedGameList, and every later question is placed relative to it.
  const int r0 = SavedGameList(p, p.disk, p.st.game);

  bool existing = false;
  for (;;) {
    p.screen.SetCursorVisible(false);
    InColour(p, p.palette.HighlightColour)
        .PrintAt(r0 + 1, 1, "ENTER THE NAME OF THE DESIRED FILE:    ________.FIL");
    std::string name = EditField(p, FieldSpec{kModeText, r0 + 1, 40, 8});
    // An empty name returns to the menu with kMainMenuKeep.
    if (name.empty()) return kMainMenuKeep;
    // The name becomes a file name: only a valid DOS name is taken.
    if (!IsValidGameName(name)) {
      p.screen.Beep();
      continue;
    }
    st.game.GameName = st.game.GameTitle = name;
    st.game.GameFileName = name + ".FIL";
    // Without a readable partner line, the name starts a new remote game.
    std::optional<PartnerLine> line = ReadPartnerLine(p.disk, p.st.game);
    if (!line) break;
    if (ConfirmExisting(p, p.st.game, r0, *line)) {
      existing = true;
      break;
    }
  }
  // Escape in the new-game questions returns to the full main menu.
  if (!existing && !NewRemoteGame(p, p.st.game, r0)) return kMainMenuFull;

  LinkSettings settings;  // the defaults, whatever was changed before
  InColour(p, p.palette.HighlightColour)
      .PrintAt(20, 1, "DO YOU WISH TO CHANGE ANY COMMUNICATIONS DEFAULTS? (Y/N)");
  if (ReadChoice(p, "YN") == 'Y') {
    SettingsScreen(p, settings);
  }

  // A cycle with NextDeal 0 is set to start at deal 1.
  if (st.cycle.NextDeal == 0) st.cycle.NextDeal = 1;
  for (;;) {
    const int code = OpenLink(p.link_port, p.link, settings);
    // A link already open counts as success and is kept.
    if (code == 0 || code == fault::kFileAlreadyOpen) break;
    if (!OpenFailed(p, code)) {
      // Giving up drops any link before returning to the menu.
      p.link.reset();
      return kMainMenuFull;
    }
  }
  st.link.LinkMode = true;
  return kOpenNamedGame;
}

}  // namespace korvale
