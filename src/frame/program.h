#pragma once
// Program: the program-wide state together with the devices it runs on, the
// routes to the modes of the layers above the frame and the hooks they
// provide.

#include <memory>
#include <random>
#include <string>

#include "frame/console.h"
#include "frame/mode_hooks.h"
#include "frame/open_files.h"
#include "frame/program_state.h"
#include "frame/routes.h"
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

class Program : public Console {
 public:
  Program(Devices devices, ModeHooks& mode_hooks)
      : Console(devices.screen, devices.display, devices.keyboard,
                devices.clock),
        hooks(mode_hooks),
        disk(devices.disk),
        printer(devices.printer ? *devices.printer : UnattachedPrinter()),
        random(static_cast<uint32_t>(devices.clock.SecondsSinceMidnight())) {}

  ProgramState st;
  Routes routes;  // bound by the app before the run loop starts
  ModeHooks& hooks;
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
