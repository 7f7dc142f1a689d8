// korvale-library: builds and checks KORVALE's deal library.

#include <cstdio>
#include <string>
#include <vector>

#include "library_builder/commands.h"
#include "library_builder/help_text.h"
#include "library_builder/pbn_export.h"

int main(int argc, char** argv) {
  using namespace korvale::libtool;
  std::vector<std::string> args(argv + 1, argv + argc);
  if (!args.empty() && args[0] == "--version") {
    std::printf("korvale-library %s\n", KORVALE_VERSION);
    return 0;
  }
  // export reads a game, not a library build: its options are its own.
  if (!args.empty() && args[0] == "export") {
    return RunExport(std::vector<std::string>(args.begin() + 1, args.end()));
  }
  std::string command, error;
  CommandOptions options;
  if (!ParseCommandLine(args, command, options, error)) {
    std::fprintf(stderr, "korvale-library: %s\nTry korvale-library --help.\n",
                 error.c_str());
    return 2;
  }
  if (command == "help") {
    std::fputs(HelpText(), stdout);
    return 0;
  }
  if (command == "generate") return RunGenerate(options);
  if (command == "import") return RunImport(options);
  if (command == "check") return RunCheck(options.inputs[0], options.system);
  return RunBench(options);
}
