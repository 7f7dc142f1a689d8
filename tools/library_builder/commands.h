#pragma once
// The commands of korvale-library. Each returns the process exit status:
// 0 done, 1 refused input, a faulty library or a failure, 2 a usage error.
// Messages go to standard error, reports to standard output.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "library_builder/import_deals.h"

namespace korvale::libtool {

struct CommandOptions {
  int deals = 0;
  std::uint64_t seed = 1;
  std::string out;
  int scripted_percent = 25;
  int layouts = 20;  // North-South layouts per deal (the library's: see analysis.h)
  int close_layouts = 0;  // layouts in all for a deal whose decision is close
  int rounds = 3;    // bench rounds
  bool converge = false;  // bench the awards' convergence instead
  std::string solved;     // file of solved layouts to reuse and extend
  std::string system;     // the reference bidder's system file ("": the default)
  std::vector<std::string> solved_also;  // further --solved files, only read
  int share = 0, share_count = 1;  // --solve-only K/N
  EastWestSeats east_west = EastWestSeats::kKeep;  // import
  bool skip_bad = false;                           // import
  std::string theme;  // generate: a theme's name or file
  bool mix = false;   // generate: the default library's mix of themes
  bool quiet = false;
  std::vector<std::string> inputs;  // PBN files ("-" = standard input)
};

// Builds the library of `deals` generated deals into `out`.
int RunGenerate(const CommandOptions& options);

// Builds the library of the deals of the PBN `inputs` into `out`.
int RunImport(const CommandOptions& options);

// Validates the library in `dir` and prints its figures.
int RunCheck(const std::string& dir, const std::string& system = "");

// Raw solver against the whole pipeline on the same deals.
int RunBench(const CommandOptions& options);

enum class Command { kHelp, kVersion, kGenerate, kImport, kCheck, kBench, kExport };

// The command a first argument names; none for a word that names no command.
std::optional<Command> CommandNamed(std::string_view word);
// The command's own name, as messages give it.
std::string_view CommandName(Command command);

// Parses the command line (after the program name). On a usage error sets
// `error` and returns false. --help anywhere asks for kHelp; kVersion and
// kExport come back with `options` untouched, export's options being its own.
bool ParseCommandLine(const std::vector<std::string>& args, Command& command,
                      CommandOptions& options, std::string& error);

}  // namespace korvale::libtool
