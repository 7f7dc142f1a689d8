#pragma once
// `check`: validates every record of a library directory and measures it.
//
// The deals and awards are checked record by record; LIBRARY.PBN must hold
// the same deals, the same award entries, and the value of every reachable
// contract over the layouts ([KorvaleExpectation]), from which the award
// rule is applied again: every stored award must be the rule's. Nothing is
// solved: check needs no double-dummy solver and runs in moments.
//
// The figures a teacher cares about come from the hands, the double-dummy
// table of the actual lie and the program's own lookup of the AWARDS record,
// independently of the rule that set the awards. "Sound" means no trump or
// a suit in which East-West hold eight cards; a contract "makes" on the lie
// when its declarer (the one with more tricks, West on equal) takes enough
// tricks double-dummy.
//  - sound making games scored 2 or less: the cheapest sound game (3NT with
//    25+ HCP, a major game with 23+), a minor game only where neither
//    makes; deals with a sound making small slam left out;
//  - sound making small slams (33+ HCP in no trump, 30+ in a suit), the
//    cheapest, scored 2 or less;
//  - on those slam deals, the game in the slam's strain scored 2 or more;
//  - pass-outs scored 7 or more where West or East could open and a sound
//    contract makes;
//  - deals where a grand slam that fails on the lie scores 8 or more;
//  - suit contracts on a seven-card fit at level 3 or higher scored 9 or
//    more on deals where a sound contract makes;
//  - doubled North-South tops ([KorvaleBest]);
//  - sound East-West par part-scores and games ([ParContract], undoubled)
//    scored below 5;
//  - the reference auction's contract scored 8 or more;
//  - the plain bidder (reference_bidder.h: both hands, no conventions)
//    scoring 0, and below 7;
//  - unsound scripted calls (SoundScriptedCall);
//  - below 23 HCP, every East-West slam scored 0;
//  - textbook major-fit games (26-29 HCP, neither hand with a singleton or
//    void, an eight- or nine-card major fit, no scripted call) on which
//    4 of the major by the longer trump hand (West on equal) scores 7 or
//    more;
//  - sound first-seat one-level North-South openings, and deals without a
//    call where a North-South hand that would open stays silent;
//  - fidelity: valued contracts whose lookup lies within one point of the
//    stored award;
//  - entries naming a contract the auction cannot reach.

#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "library_builder/full_deal.h"

namespace korvale::libtool {

// A figure: deals that count, and those among them that fail (or pass,
// as its goal says).
struct Figure {
  long hits = 0, deals = 0;
  void Count(bool counted, bool hit) {
    deals += counted;
    hits += counted && hit;
  }
};

struct CheckReport {
  std::vector<std::string> faults;  // "DEALREC record 17: ..." in file order
  int deals = 0;
  int scripted = 0;
  // Scripted calls by kind: weak, natural, intermediate, raise, double, other.
  std::array<int, 6> scripted_kinds{};
  std::array<int, 4> result_classes{};  // pass/defence, part-score, game, slam
  long plausible = 0, plausible_close = 0, plausible_exact = 0;
  long all = 0, all_close = 0;
  Figure games_low, slams_low, slam_game_kept, pass_out_high, grand_failing,
      seven_card_high, doubled_ns_top, par_low, reference_high, plain_zero,
      plain_below_seven, unsound_calls, small_no_slam, textbook_game;
  int openings = 0, sound_openings = 0;
  int silent_openers = 0;
  int unreachable_entries = 0;
  int without_values = 0;  // boards without the stored values of the rule
  int reference_sets = 0;
};

// Whether a scripted North-South call is one a sound player makes: weak
// calls and pre-empts on a suit with two of the top three or three of the
// top five honours (two of the top three when vulnerable), never on an
// opening hand or a 6-5; a double never with a good five-card major, and
// only where the doubler's partner has nothing to say (5 HCP or fewer, no
// five-card suit); a no-trump overcall with a stopper in the suit the East-
// West opener bids; no natural bid of that suit.
bool SoundScriptedCall(const FullDeal& deal, const std::string& call);

// The contract a reference bidder reaches on a deal with its scripted call.
using ReferenceBid = std::function<std::string(const FullDeal&, const std::string&)>;

// With `reference`, the reference auction's contract is bid again; without,
// it is read from LIBRARY.PBN's [Contract] and [Declarer].
CheckReport CheckLibrary(const std::filesystem::path& dir,
                         const ReferenceBid& reference = {});

// The report as `check` prints it.
std::string FormatCheckReport(const std::filesystem::path& dir,
                              const CheckReport& report);

}  // namespace korvale::libtool
