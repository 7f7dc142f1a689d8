#include "frame/run_loop.h"

#include <new>

#include "frame/error_trap.h"
#include "frame/file_roles.h"
#include "frame/main_menu.h"
#include "frame/program.h"
#include "frame/startup.h"

namespace korvale {

namespace {

// Before start-up installs the trap, a fault has nowhere to go: it ends the
// program as a fatal error.
Step Recover(Program& program, const RuntimeFault& fault) {
  if (!program.error_handler) throw;
  return program.error_handler(program, fault);
}

Step Advance(Program& program, const Step& step) {
  try {
    return step.run(program);
  } catch (const Transfer& transfer) {
    if (transfer.quit_by) program.st.link.quit_by = *transfer.quit_by;
    return transfer.next;
  } catch (const RuntimeFault& fault) {
    return Recover(program, fault);
  } catch (const std::bad_alloc&) {
    return Recover(program, RuntimeFault(fault::kOutOfMemory));
  }
}

// The end asked for from outside, in the step it interrupted. A named game
// in play (its game file open, away from the menu) is saved as Alt+S saves
// it; then the program ends as it does from the menu. The signal handler
// only noted the request: the save runs here, in ordinary code.
Step EndOnRequest(Program& program, const Step& interrupted) {
  const bool at_menu = interrupted.run == kMainMenuFull.run ||
                       interrupted.run == kMainMenuKeep.run;
  if (!at_menu && !program.st.game.GameFileName.empty() &&
      program.files.IsOpen(kGameFile) && program.routes[Route::kQuitGame].IsSet()) {
    try {
      program.routes[Route::kQuitGame].run(program);
    } catch (const RuntimeFault&) {
      // Nobody is left to answer the error trap; the earlier position stays.
    } catch (const EndRequest&) {
      // A failed save asked what to do: nobody is there to answer.
    } catch (const Transfer&) {
    }
  }
  return kExitProgram;
}

}  // namespace

void RunLoop(Program& program, Step step) {
  bool ending = false;
  while (!step.Ends()) {
    if (!step.IsSet()) throw UnsetRoute(step.name);
    if (!ending && program.keyboard.EndRequested()) {
      ending = true;
      step = EndOnRequest(program, step);
      continue;
    }
    try {
      step = Advance(program, step);
    } catch (const EndRequest&) {
      step = ending ? kEndProgram : EndOnRequest(program, step);
      ending = true;
    }
  }
}

}  // namespace korvale
