/*
 * Runs the korvale-library commands. ParseCommandLine turns the arguments into a Command and
 * CommandOptions. RunGenerate and RunImport then gather deals: general generated deals, one
 * theme's deals, a mix of every theme file, or deals read from PBN files. They hand the deals to
 * Build, which loads the reference system, analyses the deals and writes the rendered library.
 * RunCheck validates a built library against the same reference bidder. Helpers report their
 * faults on stderr and return false or 1, so each caller stops at the first failure.
 */
#include "library_builder/commands.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <sstream>

#include "library_builder/analysis.h"
#include "library_builder/deal_generator.h"
#include "library_builder/import_deals.h"
#include "library_builder/library_check.h"
#include "library_builder/library_files.h"
#include "library_builder/pbn_reader.h"
#include "library_builder/progress.h"
#include "library_builder/sound_auction.h"
#include "library_builder/theme.h"

namespace korvale::libtool {
namespace {

// The cap applies both to --deals and to the number of deals an import may read.
constexpr int kMaxDeals = 100000;
// Themes are found from the repository root, where the library is built.
constexpr const char* kThemesDir = "data/themes";
// General deals in each round of the mix, after one deal of each theme.
constexpr int kGeneralPerRound = 5;

// Accepts only plain decimal digits, because strtoull on its own would skip leading spaces and
// wrap a leading minus sign into a huge value. Twenty digits is the length of the largest 64-bit
// value, so a longer text can never fit. On failure `value` is left as it was.
bool ParseNumber(const std::string& text, std::uint64_t max, std::uint64_t& value) {
  if (text.empty() || text.size() > 20 ||
      text.find_first_not_of("0123456789") != std::string::npos) {
    return false;
  }
  // strtoull sets errno only when it fails, so errno is cleared first; ERANGE then catches
  // 20-digit texts above UINT64_MAX, such as twenty nines.
  errno = 0;
  const unsigned long long v = std::strtoull(text.c_str(), nullptr, 10);
  if (errno == ERANGE || v > max) return false;
  value = v;
  return true;
}

// Returns the exit status: 1 if the reference system fails to load or if any std::exception
// escapes solving or writing, 0 otherwise. With no reference system loaded, `analyse.reference`
// stays empty. When `sources` is given, it must list the deals in the same order as `deals`.
int Build(const std::vector<FullDeal>& deals, const CommandOptions& options,
          const std::string& origin, const std::vector<ImportedDeal>* sources = nullptr) {
  std::optional<BiddingSystem> system;
  if (!LoadReferenceSystem(options.system, options.quiet, system)) return 1;
  try {
    InitSolver();
    Progress progress(static_cast<int>(deals.size()), !options.quiet);
    AnalyseOptions analyse;
    analyse.layouts = options.layouts;
    analyse.close_layouts = options.close_layouts;
    analyse.solved_path = options.solved;
    analyse.also_read = options.solved_also;
    analyse.share = options.share;
    analyse.share_count = options.share_count;
    // Captures `progress` by reference, which is only valid because AnalyseDeals runs and returns
    // inside this scope.
    analyse.progress = [&](int done) { progress.Update(done); };
    if (system) {
      analyse.reference = [&system](const FullDeal& deal, const std::string& call) {
        return ReferenceSoundAuction(deal, call, *system);
      };
    }
    std::vector<LibraryDeal> library = AnalyseDeals(deals, analyse);
    // Copies each imported deal's event and board onto the library entry at the same index.
    for (std::size_t i = 0; sources && i < library.size(); ++i) {
      library[i].event = (*sources)[i].event;
      library[i].board = (*sources)[i].board;
    }
    progress.Finish();
    // A run that solves only one share of a split job keeps the solved file as its whole output.
    // It writes no library and prints no summary line.
    if (options.share_count > 1) return 0;  // the solved file is the result
    WriteLibrary(options.out, RenderLibrary(library, origin));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "korvale-library: %s\n", e.what());
    return 1;
  }
  if (!options.quiet) {
    std::fprintf(stderr, "korvale-library: %zu deals written to %s\n",
                 deals.size(), options.out.c_str());
  }
  return 0;
}

// Reads and parses a theme file; on a fault says so on stderr.
std::optional<Theme> LoadTheme(const std::string& path) {
  // Binary mode hands the file's bytes to ParseTheme without newline translation; the whole file
  // is read into one string.
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "korvale-library: %s: cannot be read\n", path.c_str());
    return std::nullopt;
  }
  const std::string text(std::istreambuf_iterator<char>(in), {});
  std::string error;
  std::optional<Theme> theme = ParseTheme(text, error);
  if (!theme) std::fprintf(stderr, "korvale-library: %s: %s\n", path.c_str(), error.c_str());
  return theme;
}

// The deals of the theme NAME (data/themes/NAME.theme from the current
// directory) or of a theme file named by its path.
bool ThemedDeals(const CommandOptions& options, std::vector<FullDeal>& deals) {
  const std::string& name = options.theme;
  // A name containing a slash or ending in ".theme" is taken as a path as given; otherwise "slams"
  // becomes data/themes/slams.theme.
  const std::string path = name.find('/') != std::string::npos ||
                                   name.ends_with(".theme")
                               ? name
                               : std::string(kThemesDir) + "/" + name + ".theme";
  const std::optional<Theme> theme = LoadTheme(path);
  if (!theme) return false;
  try {
    deals = ThemeDeals(*theme, options.deals, options.seed);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "korvale-library: %s: %s\n", path.c_str(), e.what());
    return false;
  }
  return true;
}

// The default library's mix of every theme of data/themes (by name) and
// general deals.
bool MixedLibraryDeals(const CommandOptions& options, std::vector<FullDeal>& deals,
                       std::string& names) {
  std::vector<std::string> paths;
  std::error_code error;
  // The error_code overload does not throw; a missing directory yields no entries and sets
  // `error`, which the check below reports.
  for (const auto& entry : std::filesystem::directory_iterator(kThemesDir, error)) {
    if (entry.path().extension() == ".theme") paths.push_back(entry.path().string());
  }
  // Sorting makes the order of the themes independent of the file system's listing order, so the
  // same seed gives the same mix.
  std::sort(paths.begin(), paths.end());
  if (error || paths.empty()) {
    std::fprintf(stderr, "korvale-library: --mix: no theme files in %s\n", kThemesDir);
    return false;
  }
  std::vector<Theme> themes;
  for (const std::string& path : paths) {
    std::optional<Theme> theme = LoadTheme(path);
    // One unreadable or unparsable theme stops the whole mix.
    if (!theme) return false;
    themes.push_back(std::move(*theme));
    // Collects " name" for each theme, for example " slams sacrifices", for the origin line of the
    // library.
    names += " " + std::filesystem::path(path).stem().string();
  }
  try {
    deals = MixedDeals(themes, kGeneralPerRound, options.deals, options.seed,
                       options.scripted_percent);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "korvale-library: --mix: %s\n", e.what());
    return false;
  }
  return true;
}

}  // namespace

int RunGenerate(const CommandOptions& options) {
  // The origin line records the options of the build. --close-layouts is added only when it
  // exceeds --layouts, for example 40 over 20.
  std::string origin = "built by korvale-library generate --deals " +
                       std::to_string(options.deals) + " --seed " +
                       std::to_string(options.seed) + " --layouts " +
                       std::to_string(options.layouts) +
                       (options.close_layouts > options.layouts
                            ? " --close-layouts " + std::to_string(options.close_layouts)
                            : "");
  // --mix is checked first, then a missing --theme selects general deals. The parser already
  // refuses --mix together with --theme.
  if (options.mix) {
    std::vector<FullDeal> deals;
    std::string names;
    if (!MixedLibraryDeals(options, deals, names)) return 1;
    return Build(deals, options, origin + " --mix (themes" + names + ")");
  }
  if (options.theme.empty()) {
    return Build(GenerateDeals(options.deals, options.seed, options.scripted_percent),
                 options, origin);
  }
  std::vector<FullDeal> deals;
  if (!ThemedDeals(options, deals)) return 1;
  return Build(deals, options, origin + " --theme " + options.theme);
}

int RunImport(const CommandOptions& options) {
  ImportOptions import;
  import.seats = options.east_west;
  import.skip_bad = options.skip_bad;
  import.quiet = options.quiet;
  std::vector<ImportedDeal> imported;
  std::string origin = "imported by korvale-library from";
  if (!ReadImportDeals(options.inputs, import, imported, origin)) return 1;
  // Reading may succeed yet find nothing, for example when bad deals are skipped; an empty library
  // is refused.
  if (imported.empty()) {
    std::fprintf(stderr, "korvale-library: no deals ([Deal] tags) found\n");
    return 1;
  }
  if (imported.size() > static_cast<std::size_t>(kMaxDeals)) {
    std::fprintf(stderr, "korvale-library: %zu deals, at most %d allowed\n",
                 imported.size(), kMaxDeals);
    return 1;
  }
  std::vector<FullDeal> deals;
  for (const ImportedDeal& d : imported) deals.push_back(d.deal);
  // Passing `imported` lets Build carry each deal's event and board into the library.
  return Build(deals, options, origin, &imported);
}

int RunCheck(const std::string& dir, const std::string& system_file) {
  std::optional<BiddingSystem> system;
  // A load failure returns 1. Success without a system leaves `reference` empty, and CheckLibrary
  // receives it as it is.
  if (!LoadReferenceSystem(system_file, true, system)) return 1;
  ReferenceBid reference;
  if (system) {
    reference = [&system](const FullDeal& deal, const std::string& call) {
      return BidReference(deal, call, *system).contract;
    };
  }
  const CheckReport report = CheckLibrary(dir, reference);
  std::fputs(FormatCheckReport(dir, report).c_str(), stdout);
  // Any fault in the report makes the exit status 1.
  return report.faults.empty() ? 0 : 1;
}

namespace {

struct CommandWord {
  std::string_view word;
  Command command;
};

// The first entry of each command is its own name; the rest are aliases.
constexpr CommandWord kCommandWords[] = {
    {"help", Command::kHelp},         {"--help", Command::kHelp},
    {"-h", Command::kHelp},           {"--version", Command::kVersion},
    {"generate", Command::kGenerate}, {"import", Command::kImport},
    {"check", Command::kCheck},       {"bench", Command::kBench},
    {"export", Command::kExport},
};

}  // namespace

// Linear search; the first matching entry wins.
std::optional<Command> CommandNamed(std::string_view word) {
  for (const CommandWord& entry : kCommandWords) {
    if (entry.word == word) return entry.command;
  }
  return std::nullopt;
}

// Returns the first entry for the command, which is its own name, so kHelp gives "help" rather
// than "--help". A command absent from the table gives an empty view.
std::string_view CommandName(Command command) {
  for (const CommandWord& entry : kCommandWords) {
    if (entry.command == command) return entry.word;
  }
  return {};
}

bool ParseCommandLine(const std::vector<std::string>& args, Command& command,
                      CommandOptions& options, std::string& error) {
  if (args.empty()) {
    error = "a command is needed (generate, import, check, bench)";
    return false;
  }
  const std::optional<Command> named = CommandNamed(args[0]);
  if (!named) {
    error = "unknown command \"" + args[0] + "\"";
    return false;
  }
  command = *named;
  // These commands return before the remaining arguments are read, so their options stay
  // untouched.
  if (command == Command::kHelp || command == Command::kVersion ||
      command == Command::kExport) {
    return true;
  }
  const std::string name(CommandName(command));
  // `builds` commands need --out, and `draws` commands need --deals and take no positional
  // arguments; both are checked after the loop.
  const bool builds = command == Command::kGenerate || command == Command::kImport;
  const bool draws = command == Command::kGenerate || command == Command::kBench;
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Consumes the next argument as this option's value by advancing `i`, so the loop does not
    // read it again as an option.
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) {
        error = a + " needs a value";
        return false;
      }
      out = args[++i];
      return true;
    };
    std::string v;
    std::uint64_t n = 0;
    // --help ends parsing at once, so later arguments are never checked.
    if (a == "--help" || a == "-h") {
      command = Command::kHelp;
      return true;
    } else if (a == "--quiet") {
      options.quiet = true;
    } else if (a == "--deals") {
      if (!value(v)) return false;
      // ParseNumber bounds the value at kMaxDeals; zero is refused separately because 0 is the
      // "not given" value the check after the loop looks for.
      if (!ParseNumber(v, kMaxDeals, n) || n == 0) {
        error = "--deals must be a number from 1 to " + std::to_string(kMaxDeals);
        return false;
      }
      options.deals = static_cast<int>(n);
    } else if (a == "--seed") {
      if (!value(v)) return false;
      if (!ParseNumber(v, UINT64_MAX, n)) {
        error = "--seed must be a whole number from 0 to 18446744073709551615";
        return false;
      }
      options.seed = n;
    } else if (a == "--out") {
      if (!value(options.out)) return false;
    } else if (a == "--theme") {
      if (!value(options.theme)) return false;
    } else if (a == "--mix") {
      options.mix = true;
    } else if (a == "--skip-bad") {
      options.skip_bad = true;
    } else if (a == "--east-west") {
      if (!value(v)) return false;
      if (v == "keep") {
        options.east_west = EastWestSeats::kKeep;
      } else if (v == "rotate") {
        options.east_west = EastWestSeats::kRotate;
      } else if (v == "skip") {
        options.east_west = EastWestSeats::kSkip;
      } else {
        error = "--east-west must be keep, rotate or skip";
        return false;
      }
    } else if (a == "--system") {
      if (!value(options.system)) return false;
    } else if (a == "--solved") {
      // The first file is read and extended; later ones are only read, so
      // that the stores of shards solved apart are merged by naming them.
      if (!value(v)) return false;
      if (options.solved.empty()) {
        options.solved = v;
      } else {
        options.solved_also.push_back(v);
      }
    } else if (a == "--solve-only") {
      if (!value(v)) return false;
      // "3/8" gives share 3 of 8. N must be at least 2 and K below N, so "0/1" and "8/8" are
      // refused.
      const std::size_t slash = v.find('/');
      std::uint64_t k = 0;
      if (slash == std::string::npos || !ParseNumber(v.substr(0, slash), 64, k) ||
          !ParseNumber(v.substr(slash + 1), 64, n) || n < 2 || k >= n) {
        error = "--solve-only must be K/N with 0 <= K < N <= 64";
        return false;
      }
      options.share = static_cast<int>(k);
      options.share_count = static_cast<int>(n);
    } else if (a == "--converge") {
      options.converge = true;
    } else if (a == "--rounds") {
      if (!value(v)) return false;
      if (!ParseNumber(v, 100, n) || n == 0) {
        error = "--rounds must be a number from 1 to 100";
        return false;
      }
      options.rounds = static_cast<int>(n);
    } else if (a == "--layouts") {
      if (!value(v)) return false;
      if (!ParseNumber(v, 200, n) || n == 0) {
        error = "--layouts must be a number from 1 to 200";
        return false;
      }
      options.layouts = static_cast<int>(n);
    } else if (a == "--close-layouts") {
      if (!value(v)) return false;
      if (!ParseNumber(v, 200, n) || n == 0) {
        error = "--close-layouts must be a number from 1 to 200";
        return false;
      }
      options.close_layouts = static_cast<int>(n);
    } else if (a == "--scripted-percent") {
      if (!value(v)) return false;
      if (!ParseNumber(v, 100, n)) {
        error = "--scripted-percent must be a number from 0 to 100";
        return false;
      }
      options.scripted_percent = static_cast<int>(n);
    } else if (a.size() > 1 && a[0] == '-' && a != "-") {
      error = "unknown option " + a;
      return false;
    } else {
      options.inputs.push_back(a);
    }
  }
  // These cross-checks run after every option is read, so the order of options on the line does
  // not matter.
  if (draws && options.deals == 0) {
    error = name + " needs --deals N";
    return false;
  }
  if (options.mix && (command != Command::kGenerate || !options.theme.empty())) {
    error = "--mix goes with generate, without --theme";
    return false;
  }
  // A split solve writes only the solved file, which is why it also waives --out below.
  if (options.share_count > 1 && options.solved.empty()) {
    error = "--solve-only needs --solved FILE";
    return false;
  }
  if (builds && options.out.empty() && options.share_count <= 1) {
    error = name + " needs --out DIR";
    return false;
  }
  if (command == Command::kImport && options.inputs.empty()) {
    error = "import needs at least one PBN file (or - for standard input)";
    return false;
  }
  if (command == Command::kCheck && options.inputs.size() != 1) {
    error = "check needs one library directory";
    return false;
  }
  // Generate and bench take no file arguments, so any leftover word is reported.
  if (draws && !options.inputs.empty()) {
    error = "unexpected argument \"" + options.inputs[0] + "\"";
    return false;
  }
  return true;
}

}  // namespace korvale::libtool
