#include "frame/run_loop.h"

#include <new>

#include "frame/error_trap.h"
#include "frame/program.h"

namespace korvale {

namespace {

// Before start-up installs the trap, a fault has nowhere to go: it ends the
// program as a fatal error.
Step Recover(Program& program, const RuntimeFault& fault) {
  if (!program.error_handler) throw;
  return program.error_handler(program, fault);
}

}  // namespace

void RunLoop(Program& program, Step step) {
  while (!step.Ends()) {
    if (!step.IsSet()) throw UnsetRoute(step.name);
    try {
      step = step.run(program);
    } catch (const Transfer& transfer) {
      step = transfer.next;
    } catch (const RuntimeFault& fault) {
      step = Recover(program, fault);
    } catch (const std::bad_alloc&) {
      step = Recover(program, RuntimeFault(fault::kOutOfMemory));
    }
  }
}

}  // namespace korvale
