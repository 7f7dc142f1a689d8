#pragma once
// `check`: validates every record of a library directory and measures it.
//
// The deals and awards are checked record by record; LIBRARY.PBN must hold
// the same deals, the same award entries, and the value of every reachable
// contract over the layouts ([KorvaleExpectation]), from which the award
// rule is applied again: every stored award must be the rule's. The AWARDS
// records are then measured through the program's own lookup against those
// awards. Nothing is solved: check needs no double-dummy solver and runs in
// moments.
//
// Figures, each with its goal:
//  - fidelity: plausible contracts (all but the wild overbids, with the
//    pass-out and the North-South contracts) whose lookup lies within one
//    point of the rule;
//  - tables whose entry 1 is the best contract, worth 10;
//  - slam deals (the best is an East-West slam) whose game in the slam's
//    strain, by the slam's declarer, looks up 2 or more;
//  - deals whose best lies below game on which every East-West slam looks
//    up 0;
//  - textbook major-fit games (26-29 HCP, neither hand with a singleton or
//    void, an eight- or nine-card major fit, no scripted call) on which
//    4 of the major by the longer trump hand (West on equal) looks up 7 or
//    more;
//  - sound openings: first-seat North-South one-level openings with 12+ HCP
//    or the rule of 20, and deals without a call where a North-South hand
//    that would open stays silent;
//  - entries naming a contract the auction cannot reach.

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
  std::array<int, 4> result_classes{};  // pass/defence, part-score, game, slam
  long plausible = 0, plausible_close = 0, plausible_exact = 0;
  long all = 0, all_close = 0;
  int top_is_best = 0;
  int slam_deals = 0, slam_game_kept = 0;
  int below_game_deals = 0, below_game_no_slam = 0;
  int textbook = 0, textbook_game = 0;
  int openings = 0, sound_openings = 0;
  int silent_openers = 0;
  int unreachable_entries = 0;
  int without_values = 0;  // boards without the stored values of the rule
  int reference_sets = 0;
};

CheckReport CheckLibrary(const std::filesystem::path& dir);

// The report as `check` prints it.
std::string FormatCheckReport(const std::filesystem::path& dir,
                              const CheckReport& report);

}  // namespace korvale::libtool
