#pragma once
// The command line of korvale. The tutor itself is driven from its menus:
// these options only answer a user who asks what it is, or choose the
// library it plays (a theme instead of the shipped mix).

#include <string>
#include <vector>

namespace korvale {

enum class Invocation { kPlay, kHelp, kVersion, kListThemes, kUsageError };

struct CommandLine {
  Invocation invocation = Invocation::kPlay;
  std::string theme;  // kPlay: the theme to play, "" for the shipped library
  std::string error;  // kUsageError: why
};

// What the arguments (after the program name) ask for. At most one option
// is taken; anything beside it is a usage error. A theme name is a plain
// name of letters, digits, "-" and "_", so that it can never lead out of
// the themes directory.
CommandLine ReadCommandLine(const std::vector<std::string>& args);

// The text of --help and of --version.
const char* UsageText();
std::string VersionText();

}  // namespace korvale
