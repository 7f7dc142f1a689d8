#include "library_builder/help_text.h"

namespace korvale::libtool {

const char* HelpText() {
  return R"(korvale-library - builds and checks the deal library of KORVALE

USAGE
  korvale-library generate --deals N --seed S --out DIR [options]
  korvale-library import FILE.pbn ... --out DIR [options]
  korvale-library check DIR
  korvale-library bench --deals N [--seed S]
  korvale-library export GAME [--dir DIR] [--library DIR] [--out FILE]
  korvale-library --help | --version

COMMANDS
  generate   Deals N random deals with the builder's own shuffle (seed S),
             analyses them double-dummy and writes the library to DIR.
             The same N and S give the same bytes on every machine.
  import     Builds the library from the deals of PBN files: the tags
             [Deal "N:..."], [Dealer] and [Vulnerable] (when [Dealer] or
             [Vulnerable] is missing, the sixteen-board rotation of the
             [Board] number, or of the deal's position, is used). "-" reads
             standard input. Every deal needs all four hands of 13 cards; a
             faulty deal is refused with its file, line and reason, and DIR is
             left untouched.
  check      Validates every record of the library in DIR, names each fault
             (record and reason) and prints the library's figures: deals,
             share with a scripted call, spread of the best results, award
             fidelity. Exits with status 1 when anything is wrong.
  bench      Solves the same N deals with the bare double-dummy solver and
             with the whole pipeline of generate, twice in turn, and prints
             both rates, their ratio and the peak memory.
  export     Writes every played deal of the named game GAME (GAME1,
             GAME2 or a name of your own) as PBN 2.1: its game file
             GAME.FIL and saved position GAME in DIR (default: the current
             directory), the library's DEALREC and AWARDS in the --library
             DIR (default: DIR) and the four hands, double-dummy table and
             par from LIBRARY.PBN (there, else in the installed data). Each
             deal holds Dealer, Vulnerable, Deal, Contract, Declarer, the
             award as [KorvaleAward], and the auction where the saved
             position still holds it (North-South's scripted calls carry
             notes). --out FILE writes FILE (replaced only when complete);
             without it the PBN goes to standard output.

OPTIONS
  --deals N             number of deals to generate (1 to 100000)
  --seed S              seed of the shuffle, 0 to 18446744073709551615
                        (default 1)
  --out DIR             the library directory; created when missing
  --scripted-percent P  share of deals, in percent, that carry a scripted
                        North-South call where the rules below find one
                        (default 25; 0 for none)
  --quiet               no progress on standard error
  --help                this text
  --version             the version

FILES WRITTEN
  DEALREC      39-byte deal records (vulnerability, dealer, scripted call,
               East-West cards)
  AWARDS       60-byte award records, ten 6-character entries per deal
  MISCDATA     the reference distribution of ten-deal totals, 12 score bands
  COMMENT      twelve 165-character comments, one per score band
  LIBRARY.PBN  every deal with all four hands, its double-dummy table, par,
               scripted call and award entries, for any PBN viewer
  The files are written beside DIR's files and renamed only when complete.

DEALS (generate)
  Each deal first draws a zone of East-West's combined high-card points
  (HCP), then shuffles until a deal falls in it: slam zone 14 %, 28+ HCP;
  game zone 26 %, 25-27; part-score zone 58 %, 21-24; low zone 2 %, 15-20.
  The double-dummy tables then decide each deal's best result. Dealer and
  vulnerability follow the sixteen-board rotation (board 1: North, none
  vulnerable).

SCRIPTED NORTH-SOUTH CALLS
  Made by the first North-South player to call (North when West or North
  deals, South when East or South deals), so that the call comes before the
  partner's first turn; a double by the North-South player right after the
  first East-West player. Rules, first match wins (longest suit, the higher
  of equal lengths):
    weak          6+ card suit (not clubs), 5-10 HCP: 2 of it, note Weak;
                  7+ cards (clubs too): 3 of it
    intermediate  not the dealer, 6+ card suit, 11-15 HCP: 2 of it, note
                  Intermediate
    raise         5+ card suit, 8-15 HCP, partner 4+ cards in it and 6-10
                  HCP: the suit at the cheapest level, the partner raises
    natural       5+ card suit with two of the top five honours, 9-16 HCP:
                  the suit at the cheapest level, note Natural
    1NT           balanced (no singleton or void, at most one doubleton),
                  15-17 HCP: 1NT, no note
    double        13+ HCP, no suit longer than 4, no void, and the East-West
                  player before the doubler holds 12+ HCP: a double
  A deal gets its call while the share of deals with a call is below the
  --scripted-percent. The program turns an insufficient scripted bid into a
  pass, and a cheapest-level bid that would need level 3 into a pass.

AWARD RULE
  Every final contract the auction can reach is scored for East-West with
  duplicate scoring from the double-dummy tricks and the vulnerability:
  every East-West contract (levels 1-7, each strain, West or East
  declaring) undoubled, and doubled too when the scripted call is a double;
  the pass-out when the deal has no scripted call; the scripted North-South
  bid undoubled and doubled (at levels 1 and 2 for a cheapest-level bid,
  and one level higher when the partner raises). The best of the contracts
  East-West choose with their own calls is worth 10 points; every other
  contract gets
      award = max(0, round(10 - 10 * IMPs / 12))
  where IMPs is what it loses against the best (halves round up; a doubled
  contract scoring more than the best gets 10).
  The ten entries of each AWARDS record (contracts with or without
  declarer, doubled contracts, SLAM, GAME, PART, PASS) are chosen by a
  greedy build and local search that use the program's own award lookup,
  so that the lookup reproduces these awards as closely as ten entries
  allow. Award fidelity is the share of reachable East-West contracts whose
  lookup lies within one point of the rule; check prints it.

REFERENCE BIDDER (MISCDATA)
  East-West's combined HCP P decide: pass the deal out when P < 20 and
  neither hand has 12. Strain: an 8+ card major fit; else no trump when
  neither hand has a singleton or void; else an 8+ card minor fit; else no
  trump. T = P, plus 2 per trump beyond eight. Level: T >= 37 grand slam,
  T >= 33 small slam, game at T >= 25 (3NT, 4 of a major) or T >= 28
  (5 of a minor), below that 1NT/2NT (2NT at T >= 23) or 2/3 of the suit
  (3 at T >= 23). Declarer: the longer trump holding, in no trump the
  stronger hand, else the first to call. A scripted North-South bid that
  outranks that contract is doubled with P >= 23 and left in otherwise.
  Its ten-deal totals (deals 1-10, 11-20, ...) scored with the AWARDS
  records give MISCDATA's sets and percentages per score band.
)";
}

}  // namespace korvale::libtool
