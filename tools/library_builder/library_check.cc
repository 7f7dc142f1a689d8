/*
 * Checks a built library directory and measures how well its awards behave. CheckLibrary reads the
 * five files and checks record sizes and counts. It then hands each deal's DEALREC and AWARDS
 * records and its LIBRARY.PBN board to CheckDeal. CheckDeal cross-checks them, rebuilds the
 * reachable contracts from the stored trick table, counts unreachable award entries, measures the
 * deal's figures and derives every stored award again from the rule. Faults and counts gather in
 * one CheckReport, which FormatCheckReport turns into text.
 */
#include "library_builder/library_check.h"

#include <algorithm>
#include <bit>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <span>
#include <optional>
#include <sstream>

#include "library/deal_record.h"
#include "library_builder/contract_awards.h"
#include "library_builder/expert_files.h"
#include "library_builder/hand_eval.h"
#include "library_builder/library_files.h"
#include "library_builder/pbn_reader.h"
#include "library_builder/pbn_writer.h"
#include "library_builder/record_faults.h"
#include "library_builder/reference_bidder.h"
#include "library_builder/scripted_call.h"
#include "table/award_lookup.h"

namespace korvale::libtool {
namespace {

// No value when the file cannot be opened; the contents are read as raw bytes.
std::optional<std::string> ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Maps a 4-character call to its slot in FormatCheckReport's kKinds. A double (third character X)
// goes to 4 whatever its fourth character, and an unknown note letter falls to 5, no note.
int KindIndex(const std::string& call) {
  if (call[2] == 'X') return 4;
  switch (call[3]) {
    case 'W': return 0;
    case 'N': return 1;
    case 'I': return 2;
    case 'R': return 3;
    default: return 5;
  }
}

// The trick table from [OptimumResultTable] lines "N NT 5".
std::optional<DdTable> ResultTable(const PbnTag& tag) {
  // Every line must read seat, strain and tricks; a line that does not, or any of the 20
  // strain-seat cells left unfilled, gives no table. A repeated cell keeps its last value.
  DdTable table;
  bool filled[5][4] = {};
  for (const std::string& line : tag.section) {
    std::istringstream in(line);
    std::string seat, strain;
    int tricks = -1;
    if (!(in >> seat >> strain >> tricks)) return std::nullopt;
    const int s = seat.size() == 1 ? SeatOf(seat[0]) : -1;
    // Only the two letters NT name no trump; a single letter that StrainOf maps to no trump is
    // refused by the next test.
    const int d = strain == "NT" ? kNoTrump : (strain.size() == 1 ? StrainOf(strain[0]) : -1);
    if (s < 0 || d < 0 || (d == kNoTrump && strain != "NT") || tricks < 0 || tricks > 13) {
      return std::nullopt;
    }
    table.tricks[d][s] = tricks;
    filled[d][s] = true;
  }
  for (auto& row : filled) {
    for (bool f : row) {
      if (!f) return std::nullopt;
    }
  }
  return table;
}

// True only for a 4-character contract text whose declarer is West or East.
bool EastWestText(const std::string& contract) {
  return contract.size() == 4 && (contract[3] == 'W' || contract[3] == 'E');
}

// What the lie tells a teacher: who takes the tricks, and which contracts
// are sound.
class Lie {
 public:
  // hcp_ is the combined East-West count. deal_ and dd_ are references, so a Lie must not outlive
  // the deal and table it was built from.
  Lie(const FullDeal& deal, const DdTable& dd) : deal_(deal), dd_(dd) {
    hcp_ = Hcp(deal, kWest) + Hcp(deal, kEast);
  }
  int hcp() const { return hcp_; }
  bool SoundStrain(int strain) const {
    // No trump is always sound; a suit needs at least eight East-West trumps.
    return strain == kNoTrump || EastWestTrumps(deal_, strain) >= 8;
  }
  // The declarer with more tricks, West on equal.
  char Declarer(int strain) const {
    return dd_.tricks[strain][kEast] > dd_.tricks[strain][kWest] ? 'E' : 'W';
  }
  bool Makes(int level, int strain) const {
    // The better of the two East-West declarers needs level + 6 tricks: 4 needs 10.
    return std::max(dd_.tricks[strain][kWest], dd_.tricks[strain][kEast]) >= level + 6;
  }
  std::string Text(int level, int strain) const {
    // Level digit, strain letter, a space and the better declarer: the same 4-character form that
    // LookupAward is given.
    return {static_cast<char>('0' + level), StrainLetter(strain), ' ', Declarer(strain)};
  }
  // The cheapest sound game that makes, with the values for it; "" if none.
  std::string SoundGame() const {
    // No trump and the majors first; a minor game only where neither makes.
    for (int strain : {kNoTrump, 1, 0}) {
      // No trump asks 25 points and a major 23. The first strain that qualifies wins, so no trump
      // goes before strain 1 and strain 1 before strain 0.
      const int needed = strain == kNoTrump ? 25 : 23;
      if (hcp_ >= needed && SoundStrain(strain) && Makes(GameLevel(strain), strain)) {
        return Text(GameLevel(strain), strain);
      }
    }
    // Minors are tried only after no trump and both majors fail, strain 3 before strain 2, with 23
    // points and eleven tricks.
    for (int strain : {3, 2}) {
      if (hcp_ >= 23 && SoundStrain(strain) && Makes(5, strain)) return Text(5, strain);
    }
    return "";
  }
  // The cheapest sound small slam that makes, with slam values; "" if none.
  std::string SoundSlam() const {
    // Tried from strain 3 up to no trump, so a lower strain that makes six wins over a higher one.
    // Suits need 30 points, no trump 33, and each needs twelve tricks.
    for (int strain : {3, 2, 1, 0, kNoTrump}) {
      const int needed = strain == kNoTrump ? 33 : 30;
      if (hcp_ >= needed && SoundStrain(strain) && Makes(6, strain)) return Text(6, strain);
    }
    return "";
  }
  // Some sound contract makes: at least the one level.
  bool SoundContractMakes() const {
    // Any sound strain where the better declarer takes seven tricks; the loop runs from strain 0
    // through kNoTrump.
    for (int strain = 0; strain <= kNoTrump; ++strain) {
      if (SoundStrain(strain) && Makes(1, strain)) return true;
    }
    return false;
  }

 private:
  const FullDeal& deal_;
  const DdTable& dd_;
  int hcp_ = 0;
};

// The lookup of an East-West contract by either declarer, the better one.
int EitherDeclarer(const std::string& contract, const AwardTable& table) {
  // Both copies rely on a 4-character contract, whose fourth character is overwritten with each
  // declarer in turn.
  std::string w = contract, e = contract;
  w[3] = 'W';
  e[3] = 'E';
  return std::max(LookupAward(w, table), LookupAward(e, table));
}

// Sound East-West part-scores and games of a [ParContract] value ("EW 4S",
// "W 3N+1", "NS 4SX-2", several joined by ","), as 4-character texts with
// declarer "W", "E" or "B" for either.
std::vector<std::string> SoundParContracts(const FullDeal& deal, const std::string& value) {
  // Items are split at commas. Items on the North-South side, at level 6 or 7, doubled, or going
  // down are left out, while overtricks pass. W 3N+1 gives 3N W, EW 4S gives 4S B, and NS 4SX-2
  // gives nothing.
  std::vector<std::string> sound;
  std::istringstream list(value);
  std::string item;
  while (std::getline(list, item, ',')) {
    std::istringstream in(item);
    std::string side, contract;
    if (!(in >> side >> contract) || contract.size() < 2) continue;
    if (side != "EW" && side != "E" && side != "W") continue;
    const int level = contract[0] - '0';
    const int strain = StrainOf(contract[1]);
    if (level < 1 || level > 5 || strain < 0 || contract.find('X') != std::string::npos ||
        contract.find('-') != std::string::npos) {
      continue;
    }
    // A suit par contract needs eight East-West trumps, as SoundStrain asks.
    if (strain != kNoTrump && EastWestTrumps(deal, strain) < 8) continue;
    sound.push_back({contract[0], contract[1], ' ', side == "EW" ? 'B' : side[0]});
  }
  return sound;
}

// The 4-character contract of the [Contract] and [Declarer] tags ("4S",
// "2DX", "Pass"), or "".
std::string PlayedContract(const PbnGame& game) {
  // Pass becomes PASS. Otherwise the text is the level, the strain, X for a double or a redouble
  // (both contain X) and the one-letter declarer: 2DX by S gives 2DXS.
  const PbnTag* contract = game.Find("Contract");
  const PbnTag* declarer = game.Find("Declarer");
  if (!contract || contract->value.empty()) return "";
  const std::string& c = contract->value;
  if (c == "Pass") return "PASS";
  if (!declarer || declarer->value.size() != 1 || c.size() < 2) return "";
  const bool doubled = c.find('X') != std::string::npos;
  return {c[0], c[1], doubled ? 'X' : ' ', declarer->value[0]};
}

bool TableNamesBest(const AwardTable& table, const std::string& best) {
  // Only the first entry is tested: it must be filled, worth 10 points and match best exactly, and
  // a PASS best is matched on the entry's first four characters.
  const std::string& entry = table[0];
  if (IsEmptyAwardEntry(entry) || AwardPoints(entry) != 10) return false;
  if (best == "PASS") return entry.compare(0, 4, "PASS") == 0;
  return EntryPass(best, entry) == AwardPass::kExact;
}

// The deal's figures from the hands, the lie and the lookup.
void MeasureDeal(const FullDeal& deal, const std::string& call, const DdTable& dd,
                 const PbnGame& game, const AwardTable& table, const ReferenceBid& bid,
                 CheckReport& report) {
  // Each figure is counted through Count, whose first argument selects the deals the figure covers
  // and whose second marks a hit.
  const Lie lie(deal, dd);
  const std::string slam = lie.SoundSlam();
  const std::string game_contract = lie.SoundGame();
  // Games are measured only where no sound slam exists, so a slam deal is not also judged on its
  // game.
  report.games_low.Count(slam.empty() && !game_contract.empty(),
                         LookupAward(game_contract, table) <= 2);
  report.slams_low.Count(!slam.empty(), LookupAward(slam, table) <= 2);
  if (!slam.empty()) {
    const int strain = StrainOf(slam[1]);
    // The game in the slam's strain is looked up for either declarer, so a game awarded only to
    // the other hand still counts as kept.
    report.slam_game_kept.Count(
        true, EitherDeclarer(lie.Text(GameLevel(strain), strain), table) >= 2);
  }
  const bool sound_makes = lie.SoundContractMakes();
  // Four blanks mean no scripted call. The pass-out is judged only when East-West could open and
  // some sound contract makes, and it is a hit when PASS is worth 7 or more.
  report.pass_out_high.Count(call == "    " && EastWestCanOpen(deal) && sound_makes,
                             LookupAward("PASS", table) >= 7);
  bool grand_high = false, seven_high = false, slam_scores = false;
  // Every level, strain and declarer is looked up: 7 levels by 5 strains by 2 declarers, 70
  // contracts per deal.
  for (int strain = 0; strain <= kNoTrump; ++strain) {
    for (char declarer : {'W', 'E'}) {
      const int tricks = dd.tricks[strain][declarer == 'W' ? kWest : kEast];
      for (int level = 1; level <= 7; ++level) {
        const std::string text{static_cast<char>('0' + level), StrainLetter(strain), ' ',
                               declarer};
        const int award = LookupAward(text, table);
        // A grand below 13 tricks for that declarer, a suit contract at level 3 or more on exactly
        // seven trumps, and any slam with a positive award each set their flag.
        if (level == 7 && tricks < 13 && award >= 8) grand_high = true;
        if (level >= 3 && strain != kNoTrump && EastWestTrumps(deal, strain) == 7 &&
            award >= 9) {
          seven_high = true;
        }
        if (level >= 6 && award > 0) slam_scores = true;
      }
    }
  }
  // Every deal counts for the failing-grand figure. The seven-card figure counts only where a
  // sound contract makes, and the no-slam figure only below 23 combined points.
  report.grand_failing.Count(true, grand_high);
  report.seven_card_high.Count(sound_makes, seven_high);
  report.small_no_slam.Count(lie.hcp() < 23, !slam_scores);
  if (const PbnTag* best = game.Find("KorvaleBest")) {
    // A hit is a doubled top whose declarer is neither W nor E.
    report.doubled_ns_top.Count(
        true, best->value.size() == 4 && best->value[2] == 'X' && !EastWestText(best->value));
  }
  if (const PbnTag* par = game.Find("ParContract")) {
    const std::vector<std::string> sound = SoundParContracts(deal, par->value);
    // -1 until a sound par contract is found, and a B declarer is looked up for either hand. Deals
    // without sound par contracts are not counted.
    int award = -1;
    for (const std::string& c : sound) {
      award = std::max(award, c[3] == 'B' ? EitherDeclarer(c, table) : LookupAward(c, table));
    }
    report.par_low.Count(!sound.empty(), award < 5);
  }
  // A reference bidder, when given, bids the deal; otherwise the contract played in the board's
  // own tags is used. An empty result leaves the deal out.
  const std::string reference = bid ? bid(deal, call) : PlayedContract(game);
  report.reference_high.Count(!reference.empty(), LookupAward(reference, table) >= 8);
  // The plain contract is counted on every deal, both for a zero award and for one below 7.
  const int plain = LookupAward(ReferenceContract(deal, call), table);
  report.plain_zero.Count(true, plain == 0);
  report.plain_below_seven.Count(true, plain < 7);
  // Only deals with a scripted call count, and the hit is a call that SoundScriptedCall rejects.
  report.unsound_calls.Count(call != "    ", !SoundScriptedCall(deal, call));

  // Textbook major-fit games.
  const HandEval west = Evaluate(deal, kWest), east = Evaluate(deal, kEast);
  const int hcp = west.hcp + east.hcp;
  const int spades = west.lengths[0] + east.lengths[0];
  const int hearts = west.lengths[1] + east.lengths[1];
  // The longer combined major is chosen, spades on a tie; its declarer is the hand longer in it,
  // West on a tie.
  const int major = spades >= hearts ? 0 : 1;
  const int fit = std::max(spades, hearts);
  // Only uncalled deals with 26 to 29 points, both hands' shortest at 2 or more and an eight- or
  // nine-card major fit count. The hit is 4 of that major worth 7 or more.
  if (call == "    " && hcp >= 26 && hcp <= 29 && west.shortest >= 2 &&
      east.shortest >= 2 && (fit == 8 || fit == 9)) {
    const char declarer = east.lengths[major] > west.lengths[major] ? 'E' : 'W';
    report.textbook_game.Count(
        true, LookupAward(std::string{'4', major == 0 ? 'S' : 'H', ' ', declarer}, table) >= 7);
  }
  // First-seat one-level openings, and silent openers.
  if (call == "    ") {
    // Without a call, North-South hands that NorthSouthAgree rejects count as silent openers.
    report.silent_openers += !NorthSouthAgree(deal, call);
  } else if (call[2] != 'X' && SeatLetter(ScriptedBidSeat(deal.dealer)) == deal.dealer &&
             call[0] == deal.dealer &&
             (call[1] == '1' || call[1] == 'U' || call[1] == 'O' || call[1] == '0')) {
    // A first-seat one-level opening: not a double, the dealer in the seat ScriptedBidSeat gives,
    // the caller being the dealer, and a second character of 1, U, O or 0. sound_openings adds
    // OpeningStrength of the caller's hand.
    ++report.openings;
    report.sound_openings += OpeningStrength(Evaluate(deal, SeatOf(call[0])));
  }
}

// Entries that name a contract the auction cannot reach.
void CountUnreachable(const DealAwards& reachable, const AwardTable& table,
                      CheckReport& report) {
  // Empty entries are skipped, and so are those whose first four characters are SLAM, SLAE, SLAW,
  // GAME or PART. Every other entry counts once unless some reachable contract matches it exactly.
  for (const std::string& entry : table) {
    if (IsEmptyAwardEntry(entry)) continue;
    const std::string word = entry.substr(0, 4);
    if (word == "SLAM" || word == "SLAE" || word == "SLAW" || word == "GAME" ||
        word == "PART") {
      continue;
    }
    bool reached = false;
    for (const ScoredContract& c : reachable.contracts) {
      if (EntryPass(c.text, entry) == AwardPass::kExact) reached = true;
    }
    report.unreachable_entries += !reached;
  }
}

void CheckMiscData(const std::string& text, CheckReport& report) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  // Lines are split at CR LF. A last line without one is recorded as a fault and taken up to the
  // end of the text, and start then jumps past the end to stop the loop. Empty text gives no
  // lines.
  while (start < text.size()) {
    std::size_t end = text.find("\r\n", start);
    if (end == std::string::npos) {
      report.faults.push_back("MISCDATA: the last line does not end with CR LF");
      end = text.size();
    }
    lines.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  // Only the first kBandCount lines are examined; extra lines are reported only through this
  // count.
  if (lines.size() != kBandCount) {
    report.faults.push_back("MISCDATA: " + std::to_string(lines.size()) +
                            " lines, 12 needed");
  }
  for (std::size_t i = 0; i < lines.size() && i < kBandCount; ++i) {
    const std::vector<std::string> items = SplitTextItems(lines[i]);
    const std::string where = "MISCDATA line " + std::to_string(i + 1);
    if (items.size() != 3) {
      report.faults.push_back(where + ": " + std::to_string(items.size()) +
                              " items, 3 needed");
      continue;
    }
    // The middle item must be one to five digits, so std::stoi never sees more than 99999 and
    // cannot overflow.
    if (items[1].empty() ||
        items[1].find_first_not_of("0123456789") != std::string::npos ||
        items[1].size() > 5) {
      report.faults.push_back(where + ": the number of sets \"" + items[1] +
                              "\" is not a number");
      continue;
    }
    report.reference_sets += std::stoi(items[1]);
  }
}

// Checks run in order, and each failure returns so that later checks of the deal are skipped. Both
// record checks run before the first return, so one deal can give two faults there.
void CheckDeal(int n, const std::string& record, const std::string& awards,
               const PbnGame* game, const ReferenceBid& reference, CheckReport& report) {
  const std::string number = std::to_string(n);
  bool sound = true;
  if (auto fault = DealRecordFault(record)) {
    report.faults.push_back("DEALREC record " + number + ": " + *fault);
    sound = false;
  }
  if (auto fault = AwardRecordFault(awards)) {
    report.faults.push_back("AWARDS record " + number + ": " + *fault);
    sound = false;
  }
  if (!sound) return;
  // Characters 2 to 5 of the deal record hold the scripted call, four blanks when there is none.
  // Kinds are counted before the board is checked, so they include deals whose board is faulty.
  const std::string call = record.substr(2, 4);
  if (call != "    ") {
    ++report.scripted;
    ++report.scripted_kinds[KindIndex(call)];
  }
  const std::string where = "LIBRARY.PBN board " + number;
  if (!game) {
    report.faults.push_back(where + ": missing");
    return;
  }
  std::optional<PbnFault> pbn_fault;
  std::optional<FullDeal> deal = GameDeal(*game, n, pbn_fault);
  if (!deal) {
    report.faults.push_back(where + ": " +
                            (pbn_fault ? pbn_fault->reason : "no [Deal] tag"));
    return;
  }
  // The board's deal, encoded again with the record's call, must equal the record byte for byte.
  if (EncodeDealRecord(ToDealRecord(*deal, call)) != record) {
    report.faults.push_back(where + ": its deal differs from DEALREC record " + number);
    return;
  }
  const PbnTag* awards_tag = game->Find("KorvaleAwards");
  AwardTable pbn_awards;
  // The tag is parsed and formatted again, so it must give exactly the AWARDS record's bytes.
  if (!awards_tag || !ParseAwardsTagValue(awards_tag->value, pbn_awards) ||
      FormatAwardRecord(pbn_awards) != awards) {
    report.faults.push_back(where + ": its [KorvaleAwards] differ from AWARDS record " + number);
    return;
  }
  const PbnTag* table_tag = game->Find("OptimumResultTable");
  std::optional<DdTable> dd = table_tag ? ResultTable(*table_tag) : std::nullopt;
  if (!dd) {
    report.faults.push_back(where + ": no complete [OptimumResultTable]");
    return;
  }
  const AwardTable table = ParseAwardRecord(awards);
  // The reachable contracts, from the deal and its call alone.
  const DealAwards reachable =
      ScoreReachableContracts(*deal, std::span<const DdTable>(&*dd, 1), call);
  // Reachability came from a one-element span of the board's own trick table, so unreachable
  // entries are judged against that lie alone.
  CountUnreachable(reachable, table, report);
  MeasureDeal(*deal, call, *dd, *game, table, reference, report);

  const PbnTag* best_tag = game->Find("KorvaleBest");
  const PbnTag* value_tag = game->Find("KorvaleExpectation");
  if (!best_tag || !value_tag) {
    ++report.without_values;
    return;
  }
  std::map<std::string, ExpectationValues> stored;
  bool with_makes = true;
  // Lines are keyed by contract, so a repeated contract collapses to one entry and shows up as a
  // count mismatch below. with_makes falls to false on any line without makes.
  for (const std::string& line : value_tag->section) {
    std::optional<ExpectationValues> value = ParseExpectationLine(line);
    if (!value) {
      report.faults.push_back(where + ": [KorvaleExpectation] line \"" + line +
                              "\" is not contract, loss, award, makes and score");
      return;
    }
    with_makes = with_makes && value->makes.has_value();
    stored[value->contract] = *value;
  }
  const std::string best = best_tag->value;
  if (stored.size() != reachable.contracts.size()) {
    report.faults.push_back(where + ": [KorvaleExpectation] holds " +
                            std::to_string(stored.size()) + " contracts, " +
                            std::to_string(reachable.contracts.size()) + " are reachable");
    return;
  }
  auto best_value = stored.find(best);
  // The top must be among the stored values with a loss of 0.
  if (best_value == stored.end() || best_value->second.loss != 0) {
    report.faults.push_back(where + ": the top \"" + best +
                            "\" is not a reachable contract that loses nothing");
    return;
  }
  // A wrong first entry is recorded but does not stop the remaining checks.
  if (!TableNamesBest(table, best)) {
    report.faults.push_back(where + ": entry 1 does not name the top " + best +
                            " worth 10");
  }
  // Fidelity: the lookup against the stored awards.
  for (const ScoredContract& c : reachable.contracts) {
    auto it = stored.find(c.text);
    if (it == stored.end()) {
      report.faults.push_back(where + ": no value for the reachable contract \"" +
                              c.text + "\"");
      return;
    }
    const int rule = it->second.award;
    const int looked_up = LookupAward(c.text, table);
    const bool close = std::abs(looked_up - rule) <= 1;
    ++report.all;
    report.all_close += close;
    // Only contracts with a nonzero loss enter the plausible counts, so the top itself stays out
    // of the fidelity figure.
    if (it->second.loss) {
      ++report.plausible;
      report.plausible_close += close;
      report.plausible_exact += looked_up == rule;
    }
  }
  ++report.result_classes[static_cast<int>(ClassOfBest(best))];
  if (!with_makes) {
    // An older build stored no makes and scores: its awards follow an older
    // rule and cannot be checked against this one.
    ++report.without_values;
    return;
  }
  std::vector<std::pair<std::string, int>> scores;
  for (const auto& [text, value] : stored) {
    // Only contracts with a nonzero loss give the scores that PlusScoreAvailable sees.
    if (value.loss) scores.emplace_back(text, value.expected_score);
  }
  const AwardContext context{best, PlusScoreAvailable(*deal, scores)};
  for (const auto& [text, value] : stored) {
    // *value.makes is set for every line here, since with_makes was checked; the first contract
    // whose rule award differs ends the deal's check.
    const int rule = RuleAward(*deal, context, text, value.loss, *value.makes);
    if (rule != value.award) {
      report.faults.push_back(where + ": " + text + " is awarded " +
                              std::to_string(value.award) + ", the rule gives " +
                              std::to_string(rule));
      return;
    }
  }
}

std::string Percent(long part, long whole) {
  char text[32];
  // A zero whole prints 0.0 % instead of dividing; Percent(3, 40) gives 7.5 %.
  std::snprintf(text, sizeof text, "%.1f %%", whole ? 100.0 * part / whole : 0.0);
  return text;
}

}  // namespace

CheckReport CheckLibrary(const std::filesystem::path& dir, const ReferenceBid& reference) {
  CheckReport report;
  // Slots follow kLibraryFileNames as the code below uses them: 0 DEALREC, 1 AWARDS, 2 MISCDATA, 3
  // COMMENT, 4 LIBRARY.PBN.
  std::optional<std::string> files[5];
  for (int i = 0; i < 5; ++i) {
    files[i] = ReadFile(dir / kLibraryFileNames[i]);
    if (!files[i]) {
      report.faults.push_back(std::string(kLibraryFileNames[i]) + ": missing or unreadable");
    }
  }
  // Every missing file is reported, but without DEALREC or AWARDS nothing further is checked.
  if (!files[0] || !files[1]) return report;
  const std::string& dealrec = *files[0];
  const std::string& awards = *files[1];
  if (dealrec.size() % kDealRecordSize) {
    report.faults.push_back("DEALREC: length " + std::to_string(dealrec.size()) +
                            " is not a whole number of 39-byte records");
  }
  if (awards.size() % kAwardRecordSize) {
    report.faults.push_back("AWARDS: length " + std::to_string(awards.size()) +
                            " is not a whole number of 60-byte records");
  }
  const std::size_t deal_count = dealrec.size() / kDealRecordSize;
  const std::size_t award_count = awards.size() / kAwardRecordSize;
  if (deal_count != award_count) {
    report.faults.push_back("DEALREC holds " + std::to_string(deal_count) +
                            " records but AWARDS " + std::to_string(award_count));
  }
  // A trailing partial record is ignored, and only as many deals as both files fully hold are
  // checked: 10 deal records and 9 award records check 9.
  report.deals = static_cast<int>(std::min(deal_count, award_count));
  if (report.deals == 0) report.faults.push_back("DEALREC: no deals");

  std::vector<PbnGame> games;
  if (files[4]) {
    // A parse fault in LIBRARY.PBN is recorded and the deals are still checked; each deal past the
    // games read is reported missing.
    if (auto fault = ReadPbnGames(*files[4], games)) {
      report.faults.push_back("LIBRARY.PBN line " + std::to_string(fault->line) +
                              ": " + fault->reason);
    }
  }
  for (int n = 1; n <= report.deals; ++n) {
    const std::size_t i = static_cast<std::size_t>(n - 1);
    // Deal n takes the n-th record of each file and the n-th board, or null when LIBRARY.PBN is
    // absent or has too few boards.
    CheckDeal(n, dealrec.substr(i * kDealRecordSize, kDealRecordSize),
              awards.substr(i * kAwardRecordSize, kAwardRecordSize),
              files[4] && i < games.size() ? &games[i] : nullptr, reference, report);
  }
  // Boards without values are reported in one fault after all deals, not once each.
  if (report.without_values) {
    report.faults.push_back(
        "LIBRARY.PBN: " + std::to_string(report.without_values) +
        " boards hold no [KorvaleBest] and [KorvaleExpectation] with makes and scores: "
        "built by an older korvale-library, their awards cannot be checked against the "
        "rule; rebuild the library");
  }
  if (files[4] && games.size() > static_cast<std::size_t>(report.deals)) {
    report.faults.push_back("LIBRARY.PBN: " + std::to_string(games.size()) +
                            " boards for " + std::to_string(report.deals) + " deals");
  }
  if (files[2]) {
    CheckMiscData(*files[2], report);
    // Each MISCDATA set stands for ten deals by integer division, so 125 deals need 12 sets.
    if (report.reference_sets != report.deals / 10) {
      report.faults.push_back("MISCDATA: " + std::to_string(report.reference_sets) +
                              " sets, but the library has " +
                              std::to_string(report.deals / 10) + " ten-deal sets");
    }
  }
  // COMMENT must hold exactly kBandCount records of kCommentSize bytes.
  if (files[3] && files[3]->size() != kBandCount * kCommentSize) {
    report.faults.push_back("COMMENT: length " + std::to_string(files[3]->size()) +
                            ", twelve 165-byte records (1980 bytes) needed");
  }
  return report;
}

std::string FormatCheckReport(const std::filesystem::path& dir,
                              const CheckReport& r) {
  std::string out = "Library " + dir.string() + ": " + std::to_string(r.deals) + " deals\n";
  // The order matches KindIndex: slot 4 for doubles, 5 for calls with no known note.
  static const char* const kKinds[] = {"weak", "natural", "intermediate",
                                       "raise", "double", "no note"};
  out += "  scripted North-South calls: " + std::to_string(r.scripted) + " (" +
         Percent(r.scripted, r.deals) + "):";
  for (int k = 0; k < 6; ++k) {
    out += std::string(k ? ", " : " ") + kKinds[k] + " " + std::to_string(r.scripted_kinds[k]);
  }
  out += "\n  best East-West result:";
  static const ResultClass kOrder[] = {ResultClass::kSlam, ResultClass::kGame,
                                       ResultClass::kPartScore, ResultClass::kPassOrLow};
  // Result shares are of the deals that reached a result class, not of all deals.
  long classified = 0;
  for (int c : r.result_classes) classified += c;
  for (ResultClass c : kOrder) {
    const int count = r.result_classes[static_cast<int>(c)];
    out += std::string(c == ResultClass::kSlam ? " " : ", ") + ResultClassName(c) +
           " " + std::to_string(count) + " (" + Percent(count, classified) + ")";
  }
  out += "\n";
  // Each figure line shows hits of deals, their share and the goal.
  auto figure = [&out](const std::string& what, const Figure& f, const char* goal) {
    // A library without such deals has no share to show, not 0 %.
    out += "  " + what + ": " + std::to_string(f.hits) + " of " + std::to_string(f.deals) +
           " (" + (f.deals ? Percent(f.hits, f.deals) : std::string("none to count")) +
           "; goal " + goal + ")\n";
  };
  figure("sound making games scored 2 or less", r.games_low, "at most 2 %");
  figure("sound making small slams scored 2 or less", r.slams_low, "at most 5 %");
  figure("  their game in the slam's strain scored 2 or more", r.slam_game_kept,
         "at least 90 %");
  figure("pass-outs of an opening hand scored 7 or more (a sound contract makes)",
         r.pass_out_high, "at most 3 %");
  figure("deals where a failing grand slam scores 8 or more", r.grand_failing,
         "at most 1 %");
  figure("7-card-fit suit contracts at level 3+ scored 9 or more (a sound contract makes)",
         r.seven_card_high, "at most 2 %");
  figure("doubled North-South tops", r.doubled_ns_top, "at most 4 %");
  figure("sound East-West par contracts scored below 5", r.par_low, "at most 8 %");
  figure("the reference auction's contract scores 8 or more", r.reference_high,
         "at least 90 %");
  figure("the plain bidder (both hands, no conventions) scores 0", r.plain_zero,
         "at most 3 %");
  figure("the plain bidder scores below 7", r.plain_below_seven, "at most 25 %");
  figure("unsound scripted calls", r.unsound_calls, "at most 2 %");
  figure("deals below 23 HCP where every slam scores 0", r.small_no_slam,
         "at least 98 %");
  figure("textbook major-fit games where 4M scores 7 or more", r.textbook_game,
         "at least 85 %");
  // Fidelity counts contracts, not deals: hits are those within a point, over the contracts with a
  // nonzero loss.
  const Figure fidelity{r.plausible_close, r.plausible};
  figure("award fidelity, valued contracts within one point of the stored award",
         fidelity, "at least 95 %");
  out += "    (" + Percent(r.plausible_exact, r.plausible) + " exact; all " +
         std::to_string(r.all) + " reachable contracts: " + Percent(r.all_close, r.all) +
         " within one point)\n";
  figure("sound first-seat one-level North-South openings",
         Figure{r.sound_openings, r.openings}, "100 %");
  out += "  silent North-South hands that would open: " + std::to_string(r.silent_openers) +
         " (goal 0)\n";
  out += "  entries naming an unreachable contract: " +
         std::to_string(r.unreachable_entries) + " (goal 0)\n";
  out += "  reference distribution (MISCDATA): " + std::to_string(r.reference_sets) +
         " ten-deal sets\n";
  if (r.faults.empty()) {
    out += "No faults.\n";
  } else {
    out += std::to_string(r.faults.size()) + " fault(s):\n";
    // At most 50 faults are listed: with 73, fifty lines are followed by "... and 23 more".
    const std::size_t shown = std::min<std::size_t>(r.faults.size(), 50);
    for (std::size_t i = 0; i < shown; ++i) out += "  " + r.faults[i] + "\n";
    if (shown < r.faults.size()) {
      out += "  ... and " + std::to_string(r.faults.size() - shown) + " more\n";
    }
  }
  return out;
}

bool SoundScriptedCall(const FullDeal& deal, const std::string& call) {
  // An unknown seat letter rejects the call.
  const int seat = SeatOf(call[0]);
  if (seat < 0) return false;
  const HandEval hand = Evaluate(deal, seat);
  // The East-West player just before the caller, when that player opens.
  const int before = (seat + 3) % 4;
  const HandEval opener = Evaluate(deal, before);
  // opened is the suit the preceding player would open, or -1 when that hand lacks opening
  // strength.
  const int opened = OpeningStrength(opener) ? OpeningSuit(opener) : -1;
  auto top_three = [&](int suit) {
    int count = 0;
    // Counts how many of ranks 12 to 14 the caller holds in the suit; good_suit also accepts three
    // by TopHonours.
    for (int rank = 12; rank <= 14; ++rank) count += (deal.hands[seat][suit] >> rank) & 1;
    return count;
  };
  auto good_suit = [&](int suit) {
    return top_three(suit) >= 2 || TopHonours(deal, seat, suit) >= 3;
  };
  // A double is unsound with a good five-card major, and otherwise needs a partner with at most 5
  // points and length under 5.
  if (call[2] == 'X') {
    for (int major : {0, 1}) {
      if (hand.lengths[major] >= 5 && good_suit(major)) return false;
    }
    const HandEval partner = Evaluate(deal, Partner(seat));
    return partner.hcp <= 5 && partner.length < 5;
  }
  const int strain = StrainOf(call[2]);
  if (strain < 0) return false;
  // No trump is sound when nobody opened. Otherwise it needs a stopper in the opened suit: the
  // ace, the king with two cards, the queen with three or the jack with four. So Q-x-x stops the
  // suit and Q-x does not.
  if (strain == kNoTrump) {
    if (opened < 0) return true;
    const std::uint16_t held = deal.hands[seat][opened];
    const int length = std::popcount(held);
    const bool stopper = (held >> 14) & 1 || ((held >> 13) & 1 && length >= 2) ||
                         ((held >> 12) & 1 && length >= 3) || ((held >> 11) & 1 && length >= 4);
    return stopper;
  }
  // Bidding the suit the preceding player opened is never sound.
  if (strain == opened) return false;
  // A call noted W is unsound from a hand with opening strength, or with length 6 or more and
  // second 5 or more. Its suit then needs two of the top three when Vulnerable(..., false) holds,
  // and good_suit otherwise.
  if (call[3] == 'W') {
    if (OpeningStrength(hand) || (hand.length >= 6 && hand.second >= 5)) return false;
    return Vulnerable(deal.vulnerability, false) ? top_three(strain) >= 2 : good_suit(strain);
  }
  // Other suit calls are sound once the opened suit is ruled out.
  return true;
}

}  // namespace korvale::libtool
