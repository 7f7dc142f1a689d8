#pragma once
// The command line of korvale. The program itself takes no options: these
// only answer a user who asks what it is before starting it.

#include <string>
#include <vector>

namespace korvale {

enum class Invocation { kPlay, kHelp, kVersion, kUsageError };

// What the arguments (after the program name) ask for; on a usage error
// `error` says why.
Invocation ReadCommandLine(const std::vector<std::string>& args, std::string& error);

// The text of --help and of --version.
const char* UsageText();
std::string VersionText();

}  // namespace korvale
