#pragma once
// TerminalCaps from the terminfo database (ncursesw's low-level interface).

#include <optional>
#include <string>

#include "platform/terminal/terminal_caps.h"

namespace korvale {

// Loads the terminfo entry of `term` (nullptr: $TERM) for output on `fd`
// and reads the capabilities from it. Empty, with *error set, when no type
// is given, the type is unknown or it cannot position the cursor.
std::optional<TerminalCaps> LoadTerminfoCaps(const char* term, int fd,
                                             std::string* error);

}  // namespace korvale
