#pragma once
// ProgramState: the one program-wide record. Every mode reads and writes it;
// field names are the program's own.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace korvale {

inline constexpr int kTrue = -1;
inline constexpr int kFalse = 0;
inline constexpr int kMaxSlots = 500;
inline constexpr int kAuctionCells = 37;  // cells 0..36, cell 0 unused

// One row of the key-filter table: which keys an input mode accepts.
struct KeyFilterRow {
  int low_code = 0;
  int high_code = 0;
  std::string further_keys;  // further ordinary keys accepted
  bool fold_case = true;     // a-z come back as capitals
  int low_scan = 0;
  int high_scan = 0;
  std::string further_scans;  // further extended keys, one byte per scan code
};

// One slot of the deal cycle: a deal, its auction so far and, once bid, its
// final contract and award.
struct Slot {
  int SlotDealNumber = 0;
  std::string SlotContract;  // "" while the auction is open
  int SlotPoints = 0;
  bool ScriptedBusy = false;     // the scripted seat has acted
  bool ScriptedPending = false;  // its partner's raise turn is still to come
  std::array<std::string, kAuctionCells> AuctionCells{};
};

// The deal being shown, loaded from its record at the start of every visit.
struct Deal {
  // Holdings 1-4: West's spades, hearts, diamonds, clubs; 5-8 East's. The
  // ten is held as "10". Index 0 is unused.
  std::array<std::string, 9> Holdings{};
  std::string VulnerabilityText;
  std::string DealerName;
  std::string TurnLetter;  // the seat to call first: the dealer's letter
  // The decoded scripted opponent call.
  bool NoScriptedCall = true;
  std::string ScriptedSeat;    // "N" or "S"
  std::string ScriptedLevel;   // "1"-"7", or "X" for the cheapest level
  std::string ScriptedStrain;  // "C", "D", "H", "S", "NT", "X"; "*" added
                               // when a kind note goes with it
  std::string ScriptedKind;    // "Weak", "Natural", "Intermediate" or ""
  bool ScriptedRaise = false;
};

struct ProgramState {
  // Display.
  int TextColour = 7;
  int BackColour = 1;
  int BorderColour = 1;
  int HighlightColour = 14;
  int HighlightColour2 = 0;
  bool MonochromeAdapter = false;  // set by the specifications at start-up

  // Character sets of the text fields, set at start-up; the specification
  // and remote set-up dialogues pass them to EditTextField.
  std::string Digits;
  std::string Letters;
  std::string Punctuation;

  // Files and paths.
  std::string CurrentPath;
  std::string PersonalDirectory;
  std::string ErrorLocation;
  int DealCount = 0;
  // Where the help-text file was found, once it has been.
  bool HelpFileFound = false;
  std::string HelpFilePrefix;

  // Game identity.
  std::string GameName;
  std::string GameFileName;
  std::string GameTitle;
  bool LinkMode = false;  // a remote link is open ("ACT")
  std::string PartnerSeat;
  std::string PartnerName;
  bool ContinuousMode = false;
  std::string MessageBoardUsed;  // set by remote play's message board
  bool RecordMistakes = false;
  // The deals-per-cycle dialogue is open from the main menu: it does not
  // ask about mistakes.
  bool DealsPerCycleOnly = false;
  int NextDeal = 0;
  int FileSlots = 0;
  int FinishedDeal = 0;  // the deal a continuous refill just took out

  // Deal cycle. Slots has SlotCount + 1 entries; index 0 is unused.
  int SlotCount = 10;
  int CurrentSlot = 1;
  std::vector<Slot> Slots;

  Deal CurrentDeal;

  // Statistics.
  int GameCalls = 0;
  int SessionCalls = 0;
  std::array<int, 13> PointsHistogram{};
  std::array<int, 14> SetBandCounts{};
  std::array<int, 11> SetDeals{};  // the deals of a complete set, 1-10
  int MistakeCount = 0;
  float BidCount = 0;

  // Set while a saved position is being read: a missing file then means a
  // new cycle.
  bool RestoringPosition = false;
  // Whether a report is sent to the printer: set by the results reports,
  // cleared by the printer recovery.
  bool PrintingOn = false;
  // The results report: the game files chosen (1-5, "" unused), their
  // names joined by " + ", the report chosen (1-3), and the file whose
  // printing resumes after a printer failure (0 outside a report).
  std::array<std::string, 6> FilesToAnalyse{};
  std::string AnalysisFileList;
  int ReportType = 0;
  int ReportFile = 0;

  // Keyboard entry. KeyFilterTable rows 1-4 are the input modes; row 0 is
  // unused.
  std::array<KeyFilterRow, 5> KeyFilterTable{};
  // Keys travel as return values. These two remain for the leaving of a
  // remote game, where the way the play ended decides whether "QUIT" goes
  // to the partner: KeyResult is Escape when the user left after a deal,
  // LastKeyCode 31 after Alt+S; the partner's "QUIT" and the
  // communication-lost recovery clear both. Remote play does the sending.
  std::string KeyResult;
  int LastKeyCode = 0;  // code of the last key that ended a play

  // Auction position while a call is being entered (round 0-8, seat 1-4);
  // InAuction is false outside an auction.
  bool InAuction = false;
  int AuctionRound = 0;
  int AuctionSeat = 0;

  // Re-creates the per-slot tables for indices 0..count, all empty.
  void ResizeSlots(int count) {
    SlotCount = count;
    Slots.assign(static_cast<size_t>(count) + 1, Slot{});
  }
  Slot& CurrentSlotRef() { return Slots.at(static_cast<size_t>(CurrentSlot)); }
};

}  // namespace korvale
