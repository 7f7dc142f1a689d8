#pragma once
// `check`: validates every record of a library directory and measures it.
//
// The deals and awards are checked record by record; LIBRARY.PBN must hold
// the same deals, and its double-dummy tables give every reachable
// contract's award by the rule again, against which the AWARDS records are
// measured through the program's own lookup (award fidelity). Nothing is
// solved: check needs no double-dummy solver and runs in moments.

#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace korvale::libtool {

struct CheckReport {
  std::vector<std::string> faults;  // "DEALREC record 17: ..." in file order
  int deals = 0;
  int scripted = 0;
  // Scripted calls by kind: weak, natural, intermediate, raise, double, other.
  std::array<int, 6> scripted_kinds{};
  std::array<int, 4> result_classes{};  // pass/low, part-score, game, slam
  long east_west = 0, east_west_close = 0, east_west_exact = 0;
  long all = 0, all_close = 0;
  int reference_sets = 0;
};

CheckReport CheckLibrary(const std::filesystem::path& dir);

// The report as `check` prints it.
std::string FormatCheckReport(const std::filesystem::path& dir,
                              const CheckReport& report);

}  // namespace korvale::libtool
