#pragma once
// The run model: the program's modes never return to their callers. Each step
// does its work and returns the step that comes next; the run loop calls it.
// A transfer from deep inside a step (Alt+S in a field editor) throws a
// Transfer; a run-time failure throws a RuntimeFault and goes to the error
// trap. The stack therefore stays flat however long a session runs.

#include <optional>
#include <stdexcept>
#include <string>

namespace korvale {

class Program;

struct Step {
  const char* name = "";
  Step (*run)(Program&) = nullptr;
  // Only kEndProgram sets this: a step without a function is a route that
  // was never set, never the end of the program.
  bool ends_program = false;

  bool Ends() const { return ends_program; }
  bool IsSet() const { return ends_program || run != nullptr; }
};

inline constexpr Step kEndProgram{"EndProgram", nullptr, true};

// Who ended a game in play. A remote game tells the partner only of the
// local user's quit.
enum class QuitBy { kNobody, kUser, kPartner, kLinkLost };

// A transfer may say who ended the play; the run loop keeps that for the
// step it goes to (Program::st.link.quit_by).
struct Transfer {
  Step next;
  std::optional<QuitBy> quit_by{};
};

// Thrown by a wait for a key once the program has been asked from outside
// to end (the terminal closed, a polite kill). The run loop saves a named
// game in play as Alt+S would, then ends the program the usual way.
struct EndRequest {};

// A step with nothing to run reached the run loop: a route was left unbound.
// BindRoutes checks the routes before the program starts, so this is a
// programming error.
struct UnsetRoute : std::logic_error {
  explicit UnsetRoute(const std::string& name)
      : std::logic_error("no mode is set for the route" +
                         (name.empty() ? std::string() : " " + name)) {}
};

// Runs steps from `first` until a step returns kEndProgram. Faults go to the
// error trap, which names the step to continue with.
void RunLoop(Program& program, Step first);

}  // namespace korvale
