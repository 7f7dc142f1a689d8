#pragma once
// Program: the program-wide state together with the devices it runs on and
// the entry points of the modes that the layers above the frame provide.

#include <memory>
#include <random>
#include <string>

#include "frame/console.h"
#include "frame/open_files.h"
#include "frame/program_state.h"
#include "frame/run_loop.h"
#include "platform/clock.h"
#include "platform/disk.h"
#include "platform/display.h"
#include "platform/keyboard.h"
#include "platform/printer.h"
#include "platform/link.h"
#include "platform/screen.h"

namespace korvale {

struct Devices {
  Screen& screen;
  Display& display;
  Keyboard& keyboard;
  Clock& clock;
  Disk& disk;
  Printer* printer = nullptr;  // none: every print job fails with 25
};

// Entry points of the modes the main menu and start-up hand over to, and the
// routes between modes of the layers above the frame. InstallModes fills the
// table and CheckRoutes refuses to start with a required route unset.
//
// The hooks marked "optional" belong to modes still being built; until a
// mode fills its hook the menu option returns straight to the menu and the
// start-up stage is skipped. Whoever fills one adds it to CheckRoutes.
struct Modes {
  Step random_practice{};   // A
  Step game1{};             // B
  Step game2{};             // C
  Step auxiliary_games{};   // D
  Step remote_terminal{};   // E, optional: filled by remote play
  Step help{};              // F
  void (*deals_per_cycle)(Program&) = nullptr;  // G, returns to the menu loop
  void (*starting_deal)(Program&) = nullptr;    // H, returns to the menu loop
  Step results_summary{};   // I
  Step customisation{};     // J

  // Start-up stages that later layers provide.
  void (*load_specification)(Program&) = nullptr;
  void (*find_deal_files)(Program&) = nullptr;
  // Optional, so that tests can start at the menu.
  void (*title_screens)(Program&) = nullptr;

  // Routes between the modes of the deal cycle, bidding table and results,
  // which enter one another in turn.
  Step next_slot{};          // the next open slot, from CurrentSlot
  Step next_slot_advance{};  // the same after advancing CurrentSlot
  Step play_slot{};          // draw the current slot's deal and bid it
  Step score_contract{};     // the auction of the current slot is over
  Step after_deal{};         // the award has been shown and counted
  Step cycle_end{};          // no open slot is left

  // Continuous mode: writes the finished slot's result and refills it.
  void (*refill_slot)(Program&) = nullptr;

  // Where the error trap and Alt+S continue.
  Step quit_game{};
  Step new_cycle{};
  Step print_retry{};  // the printing step of a report
  // Reads the saved position of the state's GameName into that state,
  // changing nothing on the disk; false when there is none or it is
  // damaged (the results reports).
  bool (*read_position)(Program&, ProgramState&) = nullptr;
  void (*close_link)(Program&) = nullptr;  // optional: drops the remote link,
                                           // filled by remote play
  void (*send_quit)(Program&) = nullptr;  // optional: tells the partner the
                                          // game ends, filled by remote play
  // Optional: the talk between the partners after each deal of a remote
  // game, filled by remote play.
  void (*message_board)(Program&) = nullptr;
};

// The names of the required routes that are not set; empty when the table
// is complete.
std::string MissingRoutes(const Modes& modes);

class Program : public Console {
 public:
  explicit Program(Devices devices)
      : Console(devices.screen, devices.display, devices.keyboard,
                devices.clock),
        disk(devices.disk),
        printer(devices.printer ? *devices.printer : UnattachedPrinter()),
        random(static_cast<uint32_t>(devices.clock.SecondsSinceMidnight())) {}

  ProgramState st;
  Modes modes;
  OpenFiles files;

  Disk& disk;
  Printer& printer;

  // Draws the random deals; seeded from the time of day when the program
  // is made, so that every run and every draw of a run differs.
  std::mt19937 random;

  // The serial port of the machine (null: it has none), and the link of a
  // remote game while it is open.
  LinkPort* link_port = nullptr;
  std::unique_ptr<Link> link;
  // The error trap in force; null before start-up installs it.
  Step (*error_handler)(Program&, const RuntimeFault&) = nullptr;
};

}  // namespace korvale
