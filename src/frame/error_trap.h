#pragma once
// The single error trap: every run-time failure that a mode does not handle
// itself arrives here with its error code, and the trap names the step to
// continue with. The recoveries are tried in order: communication lost,
// disk full, out of memory, printer, no saved position, drive not ready,
// and the general recovery.

#include "frame/run_loop.h"
#include "platform/fault.h"

namespace korvale {

class Program;

using ErrorHandler = Step (*)(Program&, const RuntimeFault&);

// Makes HandleError the trap in force. Sequences with a trap of their own
// catch their faults themselves and leave this one in force.
void InstallErrorTrap(Program& p);

// Chooses and runs the recovery for the fault; returns where to continue.
Step HandleError(Program& p, const RuntimeFault& fault);

}  // namespace korvale
