#include "library_builder/library_check.h"

#include <algorithm>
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
#include "library_builder/scripted_call.h"
#include "table/award_lookup.h"

namespace korvale::libtool {
namespace {

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), {});
}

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
  DdTable table;
  bool filled[5][4] = {};
  for (const std::string& line : tag.section) {
    std::istringstream in(line);
    std::string seat, strain;
    int tricks = -1;
    if (!(in >> seat >> strain >> tricks)) return std::nullopt;
    const int s = seat.size() == 1 ? SeatOf(seat[0]) : -1;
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

struct StoredValue {
  std::optional<int> loss;
  int award = 0;
};

bool TableNamesBest(const AwardTable& table, const std::string& best) {
  const std::string& entry = table[0];
  if (IsEmptyAwardEntry(entry) || AwardPoints(entry) != 10) return false;
  if (best == "PASS") return entry.compare(0, 4, "PASS") == 0;
  return EntryPass(best, entry) == AwardPass::kExact;
}

// The deal's figures against the goals of the award rule and the calls.
void MeasureDeal(const FullDeal& deal, const std::string& call, const std::string& best,
                 const DealAwards& reachable, const AwardTable& table,
                 CheckReport& report) {
  report.top_is_best += TableNamesBest(table, best);
  const ResultClass result = ClassOfBest(best);
  if (result == ResultClass::kSlam) {
    const char level = static_cast<char>('0' + GameLevel(StrainOf(best[1])));
    ++report.slam_deals;
    report.slam_game_kept +=
        LookupAward(std::string{level, best[1], ' ', best[3]}, table) >= 2;
  } else if (result != ResultClass::kGame) {
    ++report.below_game_deals;
    bool all_zero = true;
    for (const ScoredContract& c : reachable.contracts) {
      if (c.east_west && c.text[0] >= '6' && LookupAward(c.text, table) != 0) all_zero = false;
    }
    report.below_game_no_slam += all_zero;
  }
  // Textbook major-fit games.
  const HandEval west = Evaluate(deal, kWest), east = Evaluate(deal, kEast);
  const int hcp = west.hcp + east.hcp;
  const int spades = west.lengths[0] + east.lengths[0];
  const int hearts = west.lengths[1] + east.lengths[1];
  const int major = spades >= hearts ? 0 : 1;
  const int fit = std::max(spades, hearts);
  if (call == "    " && hcp >= 26 && hcp <= 29 && west.shortest >= 2 &&
      east.shortest >= 2 && (fit == 8 || fit == 9)) {
    ++report.textbook;
    const char declarer = east.lengths[major] > west.lengths[major] ? 'E' : 'W';
    report.textbook_game +=
        LookupAward(std::string{'4', major == 0 ? 'S' : 'H', ' ', declarer}, table) >= 7;
  }
  // First-seat one-level openings, and silent openers.
  if (call == "    ") {
    report.silent_openers += !NorthSouthAgree(deal, call);
  } else if (call[2] != 'X' && SeatLetter(ScriptedBidSeat(deal.dealer)) == deal.dealer &&
             call[0] == deal.dealer &&
             (call[1] == '1' || call[1] == 'U' || call[1] == 'O' || call[1] == '0')) {
    ++report.openings;
    report.sound_openings += OpeningStrength(Evaluate(deal, SeatOf(call[0])));
  }
  // Entries that name a contract the auction cannot reach.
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
  while (start < text.size()) {
    std::size_t end = text.find("\r\n", start);
    if (end == std::string::npos) {
      report.faults.push_back("MISCDATA: the last line does not end with CR LF");
      end = text.size();
    }
    lines.push_back(text.substr(start, end - start));
    start = end + 2;
  }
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

void CheckDeal(int n, const std::string& record, const std::string& awards,
               const PbnGame* game, CheckReport& report) {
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
  if (EncodeDealRecord(ToDealRecord(*deal, call)) != record) {
    report.faults.push_back(where + ": its deal differs from DEALREC record " + number);
    return;
  }
  const PbnTag* awards_tag = game->Find("KorvaleAwards");
  AwardTable pbn_awards;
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
  const PbnTag* best_tag = game->Find("KorvaleBest");
  const PbnTag* value_tag = game->Find("KorvaleExpectation");
  if (!best_tag || !value_tag) {
    ++report.without_values;
    return;
  }
  std::map<std::string, StoredValue> stored;
  for (const std::string& line : value_tag->section) {
    std::istringstream in(line.size() > 4 ? line.substr(4) : "");
    std::string loss;
    int award = -1;
    StoredValue value;
    try {
      if (line.size() < 4 || !(in >> loss >> award)) throw std::invalid_argument(line);
      value.loss = ParseLossText(loss);
    } catch (const std::exception&) {
      report.faults.push_back(where + ": [KorvaleExpectation] line \"" + line +
                              "\" is not contract, loss and award");
      return;
    }
    value.award = award;
    stored[line.substr(0, 4)] = value;
  }
  const std::string best = best_tag->value;
  // The reachable contracts, from the deal and its call alone.
  const DealAwards reachable =
      ScoreReachableContracts(*deal, std::span<const DdTable>(&*dd, 1), call);
  if (stored.size() != reachable.contracts.size()) {
    report.faults.push_back(where + ": [KorvaleExpectation] holds " +
                            std::to_string(stored.size()) + " contracts, " +
                            std::to_string(reachable.contracts.size()) + " are reachable");
    return;
  }
  auto best_value = stored.find(best);
  if (best_value == stored.end() || best_value->second.loss != 0) {
    report.faults.push_back(where + ": the best contract \"" + best +
                            "\" is not a reachable contract that loses nothing");
    return;
  }
  const AwardTable table = ParseAwardRecord(awards);
  for (const ScoredContract& c : reachable.contracts) {
    auto it = stored.find(c.text);
    if (it == stored.end()) {
      report.faults.push_back(where + ": no value for the reachable contract \"" +
                              c.text + "\"");
      return;
    }
    if (RuleAward(*deal, best, c.text, it->second.loss) != it->second.award) {
      report.faults.push_back(where + ": " + c.text + " is awarded " +
                              std::to_string(it->second.award) +
                              ", the rule gives " +
                              std::to_string(RuleAward(*deal, best, c.text, it->second.loss)));
      return;
    }
  }
  const ResultClass result = ClassOfBest(best);
  ++report.result_classes[static_cast<int>(result)];
  for (const ScoredContract& c : reachable.contracts) {
    const int rule = stored[c.text].award;
    const int looked_up = LookupAward(c.text, table);
    const bool close = std::abs(looked_up - rule) <= 1;
    ++report.all;
    report.all_close += close;
    if (!WildOverbid(*deal, best, c.text)) {
      ++report.plausible;
      report.plausible_close += close;
      report.plausible_exact += looked_up == rule;
    }
  }
  MeasureDeal(*deal, call, best, reachable, table, report);
}

std::string Percent(long part, long whole) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f %%", whole ? 100.0 * part / whole : 0.0);
  return text;
}

}  // namespace

CheckReport CheckLibrary(const std::filesystem::path& dir) {
  CheckReport report;
  std::optional<std::string> files[5];
  for (int i = 0; i < 5; ++i) {
    files[i] = ReadFile(dir / kLibraryFileNames[i]);
    if (!files[i]) {
      report.faults.push_back(std::string(kLibraryFileNames[i]) + ": missing or unreadable");
    }
  }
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
  report.deals = static_cast<int>(std::min(deal_count, award_count));
  if (report.deals == 0) report.faults.push_back("DEALREC: no deals");

  std::vector<PbnGame> games;
  if (files[4]) {
    if (auto fault = ReadPbnGames(*files[4], games)) {
      report.faults.push_back("LIBRARY.PBN line " + std::to_string(fault->line) +
                              ": " + fault->reason);
    }
  }
  for (int n = 1; n <= report.deals; ++n) {
    const std::size_t i = static_cast<std::size_t>(n - 1);
    CheckDeal(n, dealrec.substr(i * kDealRecordSize, kDealRecordSize),
              awards.substr(i * kAwardRecordSize, kAwardRecordSize),
              files[4] && i < games.size() ? &games[i] : nullptr, report);
  }
  if (report.without_values) {
    report.faults.push_back(
        "LIBRARY.PBN: " + std::to_string(report.without_values) +
        " boards hold no [KorvaleBest] and [KorvaleExpectation]: built by an older "
        "korvale-library, their awards cannot be checked against the rule; rebuild the "
        "library");
  }
  if (files[4] && games.size() > static_cast<std::size_t>(report.deals)) {
    report.faults.push_back("LIBRARY.PBN: " + std::to_string(games.size()) +
                            " boards for " + std::to_string(report.deals) + " deals");
  }
  if (files[2]) {
    CheckMiscData(*files[2], report);
    if (report.reference_sets != report.deals / 10) {
      report.faults.push_back("MISCDATA: " + std::to_string(report.reference_sets) +
                              " sets, but the library has " +
                              std::to_string(report.deals / 10) + " ten-deal sets");
    }
  }
  if (files[3] && files[3]->size() != kBandCount * kCommentSize) {
    report.faults.push_back("COMMENT: length " + std::to_string(files[3]->size()) +
                            ", twelve 165-byte records (1980 bytes) needed");
  }
  return report;
}

std::string FormatCheckReport(const std::filesystem::path& dir,
                              const CheckReport& r) {
  std::string out = "Library " + dir.string() + ": " + std::to_string(r.deals) + " deals\n";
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
  long classified = 0;
  for (int c : r.result_classes) classified += c;
  for (ResultClass c : kOrder) {
    const int count = r.result_classes[static_cast<int>(c)];
    out += std::string(c == ResultClass::kSlam ? " " : ", ") + ResultClassName(c) +
           " " + std::to_string(count) + " (" + Percent(count, classified) + ")";
  }
  out += "\n";
  auto figure = [&out](const std::string& what, long part, long whole,
                       const char* goal) {
    // A library without such deals has no share to show, not 0 %.
    out += "  " + what + ": " + std::to_string(part) + " of " + std::to_string(whole) +
           " (" + (whole ? Percent(part, whole) : std::string("none to count")) +
           "; goal " + goal + ")\n";
  };
  figure("award fidelity, plausible contracts within one point of the rule",
         r.plausible_close, r.plausible, "95 %");
  out += "    (" + Percent(r.plausible_exact, r.plausible) + " exact; all " +
         std::to_string(r.all) + " reachable contracts: " + Percent(r.all_close, r.all) +
         " within one point)\n";
  figure("tables whose entry 1 is the best contract, worth 10", r.top_is_best, r.deals,
         "100 %");
  figure("slam deals whose game scores 2 or more", r.slam_game_kept, r.slam_deals, "90 %");
  figure("deals below game where every slam scores 0", r.below_game_no_slam,
         r.below_game_deals, "98 %");
  figure("textbook major-fit games where 4M scores 7 or more", r.textbook_game, r.textbook,
         "85 %");
  figure("sound first-seat one-level North-South openings", r.sound_openings, r.openings,
         "100 %");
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
    const std::size_t shown = std::min<std::size_t>(r.faults.size(), 50);
    for (std::size_t i = 0; i < shown; ++i) out += "  " + r.faults[i] + "\n";
    if (shown < r.faults.size()) {
      out += "  ... and " + std::to_string(r.faults.size() - shown) + " more\n";
    }
  }
  return out;
}

}  // namespace korvale::libtool
