#pragma once
// The run model: the program's modes never return to their callers. Each step
// does its work and returns the step that comes next; the run loop calls it.
// A transfer from deep inside a step (Alt+S in a field editor) throws a
// Transfer; a run-time failure throws a RuntimeFault and goes to the error
// trap. The stack therefore stays flat however long a session runs.

#include <string>

namespace korvale {

class Program;

struct Step {
  const char* name = "";
  Step (*run)(Program&) = nullptr;  // null: the program ends

  bool Ends() const { return run == nullptr; }
};

inline constexpr Step kEndProgram{"EndProgram", nullptr};

struct Transfer {
  Step next;
};

// Runs steps from `first` until a step returns kEndProgram. Faults go to the
// error trap, which names the step to continue with.
void RunLoop(Program& program, Step first);

}  // namespace korvale
