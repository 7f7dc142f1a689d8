/*
 * Holds the full usage text of the korvale-library tool as a single raw string literal, covering
 * its commands, options, output files and the rules by which deals, scripted calls, awards and the
 * reference distribution are made.
 */
#include "library_builder/help_text.h"

namespace korvale::libtool {

// The pointer refers to a string literal with static storage, so callers may keep it or print it
// at any time without freeing it; the export command prints it unchanged with std::fputs. Because
// this is a raw string literal, backslashes and quotes in the text appear exactly as written, with
// no escapes, and the text ends with a newline.
const char* HelpText() {
  return R"(korvale-library - builds and checks the deal library of KORVALE

USAGE
  korvale-library generate --deals N --seed S --out DIR [options]
  korvale-library import FILE.pbn ... --out DIR [options]
  korvale-library check DIR [--system FILE]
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
             [Board] number, or of the deal's position, is used); "#" as a
             tag's value repeats the previous board's. "-" reads standard
             input. Every deal needs all four hands of 13 cards; a faulty
             deal is refused with its file, line and reason, and DIR is left
             untouched (with --skip-bad the board is dropped with that note
             and the import goes on). A board with the same hands as an
             earlier one is dropped with a note. [Event] and [Board] are
             kept in LIBRARY.PBN. Every deal gets the scripted call the
             rules below find.
  check      Validates every record of the library in DIR, names each fault
             (record and reason), checks every stored award against the
             award rule, and prints the figures a teacher cares about, each
             with its goal, from the hands, the double-dummy table of the
             lie and the award lookup: sound games and slams scored low,
             pass-outs of an opening hand, failing grands, seven-card fits,
             doubled North-South tops, par, the reference auction's
             contract (bid again with the system file when there is one,
             else read from [Contract]), the plain bidder, unsound
             scripted calls, award fidelity. Exits with status 1 when
             anything is wrong.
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
  --layouts L           North-South layouts per deal, the deal itself
                        included (1 to 200, default 20)
  --close-layouts C     layouts in all (more than L) for a deal whose two
                        leading contracts lie within a point of each other
                        over the first L; the others keep L (bench
                        --converge: the same for each half)
  --theme NAME          generate: deals drawn until they meet the theme in
                        data/themes/NAME.theme (a path ending in .theme
                        names any file); see THEMES
  --mix                 generate: the default library's mix of every
                        theme in data/themes and general deals; see THEMES
  --east-west MODE      import: keep (default) takes the seats as they are;
                        rotate turns a deal whose North-South hold more
                        HCP than East-West a quarter (hands, dealer and
                        vulnerability) so that East-West hold the values;
                        skip drops such a deal with a note
  --skip-bad            import: drop a faulty board with a note and go on
  --system FILE         the East-West reference bidder's system file
                        (default data/system.txt, used when present; a
                        named file must load). generate, import and
                        bench bid with it; generate and import put
                        each deal's reference auction in LIBRARY.PBN and
                        take the top among the contracts it and its close
                        alternatives reach; without a system, among
                        East-West's own sound choices
  --solved FILE         a file of solved layouts: deals found there are not
                        solved again, newly solved ones are added, so an
                        interrupted build resumes where it stopped; a
                        deal stored with more layouts serves its first
                        ones, one stored with fewer is solved only in the
                        layouts it lacks. Given again, the later files
                        are only read (the stores of other shards)
  --solve-only K/N      with --solved: solve only deals 0-based n with
                        n % N == K into the (first) solved file and write
                        no library (N processes side by side; a last run
                        without it then solves nothing and writes DIR);
                        see SHARDS
  --scripted-percent P  share of generated deals, in percent, that carry a
                        scripted North-South call (default 25; 0 for none)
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
  first East-West player. Opening strength is 12+ HCP or the rule of 20
  (HCP plus the lengths of the two longest suits reach 20). Rules, first
  match wins (longest suit, the higher of equal lengths):
    weak          5-10 HCP (7-10 vulnerable), not opening strength, no
                  second five-card suit, a good suit (two of the top three
                  honours, or three of the top five, vulnerable with the
                  ace or king): six cards (not clubs) 2 of it, note Weak;
                  seven cards or more (clubs too): 3 of it
    intermediate  not the dealer, a good 6+ card suit, 11-15 HCP: 2 of it,
                  note Intermediate
    1NT           balanced (no singleton or void, at most one doubleton),
                  15-17 HCP, a stopper (A, Kx, Qxx, Jxxx) in the suit
                  East-West opened: 1NT, no note
    raise         opening strength, 5+ card suit, at most 16 HCP, partner
                  4+ cards in it and 6-10 HCP: the suit at the cheapest
                  level, the partner raises
    natural       opening strength, 5+ card suit: the suit at the cheapest
                  level, note Natural; not the dealer (it may be an
                  overcall): two of the top five honours, at most 16 HCP
    minor         the dealer, opening strength, no 5-card suit: the longer
                  minor (diamonds with 4-4, clubs with 3-3), no note
    double        the East-West player before the doubler has opening
                  strength; the doubler 12+ HCP, at most two cards in the
                  suit that player opens, 3+ in every other suit, no
                  five-card major with two of its top five honours (he
                  would overcall); his partner would pass the double
                  whatever comes next: five or more of the opener's suit
                  with three of its top five honours, or at most 7 HCP and
                  no five-card suit while the opener's partner has 6+ HCP
                  to bid over it: a double
  No bid names the suit the East-West player before the caller opens (one
  of a suit, or a sound weak two or pre-empt): such a hand does not bid.
  The caller's partner passes throughout (unless he raises), so he holds at
  most 7 HCP, no sound weak two or pre-empt and fewer than four cards in the
  suit called. On a deal without a call neither North-South hand would open
  (opening strength, or a sound weak two or pre-empt): generate draws again
  until the North-South hands agree with the call or the silence it wants,
  and --scripted-percent sets the share of deals with a call (import gives
  every deal the call the rules find). The program turns an insufficient
  scripted bid into a pass, and a cheapest-level bid that would need level
  3 into a pass.

THEMES
  A theme file holds one condition per line, all of which must hold ("#"
  starts a comment):
    WHO MEASURE RANGE  WHO: north, south, east, west, opener (the first
                       East-West player to call), responder, eastwest,
                       northsouth; MEASURE: hcp, spades, hearts, diamonds,
                       clubs, major (the longer major), minor, longest,
                       theirs (cards in the suit of North-South's call),
                       others (the fewest cards in any other suit),
                       balanced (RANGE yes or no); RANGE: 15-17, 5+, 4
    dealer SEATS       the dealers allowed, in turn (north,east,...)
    call KINDS         the scripted North-South calls allowed: none, weak,
                       intermediate, natural, raise, double, 1nt, minor, any
  The North-South hands still tell a sound story. The themes of
  data/themes (each built with generate --theme NAME --deals 200 --seed 1
  --out data/themes/NAME):
  notrump, strong2c, slam, overcalls, preempts, doubles (East-West's
  take-out doubles of a North-South opening), competing (East-West compete
  over North-South's overcall or pre-empt).
  With --mix, boards go in rounds: one deal of each theme file in
  data/themes (by name), then five general deals. A theme's deals are
  those of its own library with the same seed (and so share its solved
  layouts), except that a deal whose hands are already in the mix is
  passed over for the next of its source: no deal comes twice. The
  shipped library is generate --mix --deals 2400 --seed 1 --out data.

SHARDS
  A long build is split into N shards that solve every N-th deal, run by
  GNU parallel on this machine's cores or on other hosts, each into a
  solved file of its own; a last run reads them all and writes the library,
  byte for byte that of one process. scripts/library_parallel.sh does it:
    bash scripts/library_parallel.sh --shards 4 --store solved.txt \
        [--sshlogin host1,host2,:] -- generate --mix --deals 2400 \
        --seed 1 --layouts 20 --out data
  By hand, the same is:
    parallel korvale-library generate ... --solve-only {}/4 \
        --solved solved.txt.{} --solved solved.txt ::: 0 1 2 3
    cat solved.txt.? >> solved.txt
    korvale-library generate ... --solved solved.txt --out data
  With --sshlogin, parallel copies the program, the theme files and the
  store to each host (--basefile) and the shard files back (--return); the
  hosts need the DDS library.

AWARD RULE
  Reachable final contracts: every East-West contract (levels 1-7, each
  strain, West or East declaring) above the lowest level of the scripted
  North-South bid, undoubled, and doubled too when the scripted call is a
  double; the pass-out when the deal has no scripted call; the scripted
  North-South bid undoubled and doubled (at levels 1 and 2 for a
  cheapest-level bid, and one level higher when the partner raises).
  Expectation: East-West's hands stay; North-South's 26 cards are dealt
  again --layouts times in all (the deal itself is the first layout), each
  layout telling the same story: the same scripted call by the same rules
  with a partner who passes, or two hands neither of which would open.
  Every layout is solved double-dummy (CalcAllTables in batches, every
  thread; only no trump, the suits where East-West hold seven cards or
  more and the strain of the North-South bid). A slam that makes with no
  trick to spare goes one down once in three: real declarers misguess. The
  expected IMPs of one contract against another are the mean of their IMP
  difference over the layouts.
  Top: the best contract, by its worst expected IMP result against the
  others, among those a sound auction reaches: the reference auction's
  contract and its alternatives, or without a reference bidder every
  contract a sound pair chooses with its own calls (undoubled, in no trump
  or an eight-card fit, the pass-out when neither hand would open,
  defending or doubling the North-South bid). Never the top: a grand slam
  that fails on any layout, a doubled North-South contract unless the hand
  behind the bidder holds four trumps with two of the top three honours (or
  three of the top five) and 10 HCP, or the same contract undoubled when
  that hand also holds an opening hand (a trap pass). The top scores 10.
  Every contract that loses L expected IMPs against the top, plus a
  handicap (1 IMP for a suit contract on seven trumps or fewer, 1 IMP for a
  grand slam that fails on any layout, 0.6 IMP for a part-score when the
  top is a game or slam, 3 IMPs for a slam when the top lies below game,
  which North-South would double), is graded as a panel grades:
      L <= 0.25: 10   <= 0.6: 9   <= 1: 8   <= 1.67: 7   <= 2.33: 6
      <= 3: 5   <= 4: 4   <= 5: 3   <= 6: 2   <= 9: 1   beyond: 0
  Then the pass-out scores at most 2 when West or East holds an opening
  hand and the top's expected score is a plus, and when the top is a slam
  the game in its strain keeps at least 2: the sound underbid. No rule
  zeroes a contract for its level.
  The ten entries of each AWARDS record: entry 1 is the best contract
  itself, worth 10; the other nine (contracts with or without declarer,
  doubled contracts, SLAM, GAME, PART, PASS, only contracts the auction can
  reach) are chosen by a greedy build and local search that use the
  program's own award lookup, so that the lookup reproduces the rule on the
  contracts valued over the layouts as closely as ten entries allow. check prints that fidelity and the other figures with their goals.

REFERENCE DISTRIBUTION (MISCDATA)
  MISCDATA holds the ten-deal totals (deals 1-10, 11-20, ...) that the
  East-West reference bidder (the system file) scores with the AWARDS
  records, per score band. A deal without a reference auction is bid by
  the plain bidder instead (both hands seen, no conventions): East-West's
  combined HCP P decide: pass the deal out when P < 20 and neither hand
  has 12. Strain: an 8+ card major fit; else no trump when neither hand
  has a singleton or void; else an 8+ card minor fit; else no trump.
  T = P, plus 2 per trump beyond eight. Level: T >= 37 grand slam,
  T >= 33 small slam, game at T >= 25 (3NT, 4 of a major) or T >= 28
  (5 of a minor), below that 1NT/2NT (2NT at T >= 23) or 2/3 of the suit
  (3 at T >= 23). Declarer: the longer trump holding, in no trump the
  stronger hand, else the first to call. A scripted North-South bid that
  outranks that contract is doubled with P >= 23 and left in otherwise.
  check also reports how the plain bidder scores.
)";
}

}  // namespace korvale::libtool
