#include "library_builder/library_check.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>

#include "library/deal_record.h"
#include "library_builder/contract_awards.h"
#include "library_builder/expert_files.h"
#include "library_builder/library_files.h"
#include "library_builder/pbn_reader.h"
#include "library_builder/pbn_writer.h"
#include "library_builder/record_faults.h"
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
  const DealAwards rule = ScoreReachableContracts(*deal, *dd, call);
  ++report.result_classes[static_cast<int>(rule.result_class)];
  const AwardTable table = ParseAwardRecord(awards);
  for (const ScoredContract& c : rule.contracts) {
    const int looked_up = LookupAward(c.text, table);
    const bool close = std::abs(looked_up - c.award) <= 1;
    ++report.all;
    report.all_close += close;
    if (c.east_west) {
      ++report.east_west;
      report.east_west_close += close;
      report.east_west_exact += looked_up == c.award;
    }
  }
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
  out += "\n  award fidelity: " + Percent(r.east_west_close, r.east_west) + " of " +
         std::to_string(r.east_west) +
         " reachable East-West contracts within one point of the rule (" +
         Percent(r.east_west_exact, r.east_west) + " exact); all " +
         std::to_string(r.all) + " reachable contracts: " + Percent(r.all_close, r.all) + "\n";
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
