#include "frame/run_loop.h"

#include <new>

#include "frame/error_trap.h"
#include "frame/program.h"

namespace korvale {

void RunLoop(Program& program, Step step) {
  while (!step.Ends()) {
    try {
      step = step.run(program);
    } catch (const Transfer& transfer) {
      step = transfer.next;
    } catch (const RuntimeFault& fault) {
      step = HandleError(program, fault);
    } catch (const std::bad_alloc&) {
      step = HandleError(program, RuntimeFault(fault::kOutOfMemory));
    }
  }
}

}  // namespace korvale
