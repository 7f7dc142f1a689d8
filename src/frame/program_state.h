#pragma once
// ProgramState: the program-wide record in named parts, each owned by one
// layer; field names are the program's own.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "frame/run_loop.h"

namespace korvale {

inline constexpr int kTrue = -1;
inline constexpr int kFalse = 0;
inline constexpr int kMaxSlots = 500;
inline constexpr int kAuctionCells = 37;  // cells 0..36, cell 0 unused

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

// Game identity and settings, and where the files are: set up by the
// library layer (start-up, the game dialogues, a restored position) and read
// by every layer above the frame.
struct GameSettings {
  std::string GameName;
  std::string GameFileName;
  std::string GameTitle;
  std::string PartnerSeat;
  std::string PartnerName;
  bool ContinuousMode = false;
  bool RecordMistakes = false;
  int FileSlots = 0;

  std::string CurrentPath;
  std::string PersonalDirectory;
  int DealCount = 0;  // deals in the library
  // Where the help-text file was found, once it has been.
  bool HelpFileFound = false;
  std::string HelpFilePrefix;
};

// The deal cycle: its slots, the deal on the table and the next deal to draw.
// Owned by the library layer; the table fills the current slot's auction.
struct Cycle {
  int NextDeal = 0;
  int FinishedDeal = 0;  // the deal a continuous refill just took out

  // Slots has SlotCount + 1 entries; index 0 is unused.
  int SlotCount = 10;
  int CurrentSlot = 1;
  std::vector<Slot> Slots;

  Deal CurrentDeal;

  // Re-creates the per-slot tables for indices 0..count, all empty.
  void ResizeSlots(int count) {
    SlotCount = count;
    Slots.assign(static_cast<size_t>(count) + 1, Slot{});
  }
  Slot& CurrentSlotRef() { return Slots.at(static_cast<size_t>(CurrentSlot)); }
};

// The figures of a game and a session. The table counts calls and points;
// the records layer counts mistakes and complete sets, and reports them.
struct Statistics {
  int GameCalls = 0;
  int SessionCalls = 0;
  std::array<int, 13> PointsHistogram{};
  std::array<int, 14> SetBandCounts{};
  std::array<int, 11> SetDeals{};  // the deals of a complete set, 1-10
  int MistakeCount = 0;
  float BidCount = 0;
};

// The results report being made (records layer): the game files chosen
// (1-5, "" unused), their names joined by " + ", the report chosen (1-3),
// and the file whose printing resumes after a printer failure (0 outside a
// report). PrintingOn is set by the reports and cleared by the printer
// recovery.
struct ReportChoice {
  bool PrintingOn = false;
  std::array<std::string, 6> FilesToAnalyse{};
  std::string AnalysisFileList;
  int ReportType = 0;
  int ReportFile = 0;
};

// Where a call is being entered (table layer): round 0-8, seat 1-4;
// InAuction is false outside an auction.
struct AuctionCursor {
  bool InAuction = false;
  int AuctionRound = 0;
  int AuctionSeat = 0;
};

// The remote game (remote layer). quit_by is who ended the last play: when
// QuitGame leaves a remote game, only a quit by the local user (Escape after
// a deal, Alt+S) tells the partner "QUIT".
struct LinkState {
  bool LinkMode = false;  // a remote link is open ("ACT")
  QuitBy quit_by = QuitBy::kNobody;
};

// The program's state in named parts, each with one owner layer. The
// palette and the keys the fields accept live on the Console.
struct ProgramState {
  GameSettings game;
  Cycle cycle;
  Statistics stats;
  ReportChoice report;
  AuctionCursor auction;
  LinkState link;

  // Where a file fault arose, for the error trap's screen (frame).
  std::string ErrorLocation;
};

}  // namespace korvale
