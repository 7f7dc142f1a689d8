// korvale-library: builds and checks KORVALE's deal library.

#include <cstdio>
#include <string>
#include <vector>

#include "library_builder/commands.h"
#include "library_builder/help_text.h"
#include "library_builder/pbn_export.h"

int main(int argc, char** argv) {
  using namespace korvale::libtool;
  // The arguments exclude the program name. ParseCommandLine fills command and options, and any
  // parse error exits with status 2.
  const std::vector<std::string> args(argv + 1, argv + argc);
  Command command = Command::kHelp;
  CommandOptions options;
  std::string error;
  if (!ParseCommandLine(args, command, options, error)) {
    std::fprintf(stderr, "korvale-library: %s\nTry korvale-library --help.\n",
                 error.c_str());
    return 2;
  }
  switch (command) {
    case Command::kHelp:
      std::fputs(HelpText(), stdout);
      return 0;
    case Command::kVersion:
      std::printf("korvale-library %s\n", KORVALE_VERSION);
      return 0;
    case Command::kExport:
      // Export skips the parsed options and gets every argument after the first, as they stand.
      return RunExport(std::vector<std::string>(args.begin() + 1, args.end()));
    case Command::kGenerate:
      return RunGenerate(options);
    case Command::kImport:
      return RunImport(options);
    case Command::kCheck:
      // Check uses only the first input path and the chosen system, so the parser must have
      // supplied at least one input.
      return RunCheck(options.inputs[0], options.system);
    case Command::kBench:
      return RunBench(options);
  }
  // Reached only for a command value that the switch does not list.
  return 2;
}
