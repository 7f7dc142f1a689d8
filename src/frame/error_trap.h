#pragma once
// The single error trap: every run-time failure that a mode does not handle
// itself arrives here with its error code, and the trap names the step to
// continue with.

#include "frame/run_loop.h"
#include "platform/fault.h"

namespace korvale {

class Program;

// Chooses and runs the recovery for the fault; returns where to continue.
Step HandleError(Program& p, const RuntimeFault& fault);

}  // namespace korvale
