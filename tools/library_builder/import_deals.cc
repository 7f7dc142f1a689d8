/*
 * Reads each input's PBN text, parses its games and makes a FullDeal of each. It then applies the
 * East-West seat option and drops repeats before appending to the caller's list. One map of deal
 * texts is shared by all inputs, so a board that repeats one from an earlier file is caught too.
 */
#include "library_builder/import_deals.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <optional>

#include "library_builder/pbn_reader.h"

namespace korvale::libtool {

// Starts from a full copy, so every field other than the hands, dealer and vulnerability carries
// over. (seat + 1) & 3 wraps the last seat's hand back to seat 0. A dealer that SeatOf cannot
// place is left unchanged.
FullDeal TurnedDeal(const FullDeal& deal) {
  FullDeal turned = deal;
  for (int seat = 0; seat < 4; ++seat) turned.hands[(seat + 1) & 3] = deal.hands[seat];
  const int dealer = SeatOf(deal.dealer);
  if (dealer >= 0) turned.dealer = SeatLetter(dealer + 1);
  // Both tests read the source's vulnerability, so a letter set by the first is not swapped back
  // by the second; every other value stays as it was.
  if (deal.vulnerability == 'S') turned.vulnerability = 'E';
  if (deal.vulnerability == 'E') turned.vulnerability = 'S';
  return turned;
}

bool ReadImportDeals(const std::vector<std::string>& inputs, const ImportOptions& options,
                     std::vector<ImportedDeal>& deals, std::string& origin) {
  auto note = [&](const std::string& where, int line, const std::string& text) {
    if (!options.quiet) {
      std::fprintf(stderr, "korvale-library: %s:%d: %s\n", where.c_str(), line, text.c_str());
    }
  };
  std::map<std::string, std::string> seen;  // deal text -> where it was first
  for (const std::string& name : inputs) {
    std::string text;
    if (name == "-") {
      text.assign(std::istreambuf_iterator<char>(std::cin), {});
    } else {
      std::ifstream in(name, std::ios::binary);
      if (!in) {
        std::fprintf(stderr, "korvale-library: %s: cannot be read\n", name.c_str());
        // A file that cannot be opened refuses the whole import even with skip_bad, and deals
        // already appended stay in the caller's vector.
        return false;
      }
      text.assign(std::istreambuf_iterator<char>(in), {});
    }
    const std::string shown = name == "-" ? "(standard input)" : name;
    origin += " " + shown;
    std::vector<PbnGame> games;
    // A fault in parsing the file itself refuses the import whatever skip_bad says; only faults of
    // single boards can be skipped.
    if (auto fault = ReadPbnGames(text, games)) {
      std::fprintf(stderr, "korvale-library: %s:%d: %s\n", shown.c_str(), fault->line,
                   fault->reason.c_str());
      return false;
    }
    for (const PbnGame& game : games) {
      std::optional<PbnFault> fault;
      std::optional<FullDeal> deal =
          GameDeal(game, static_cast<int>(deals.size()) + 1, fault);
      if (fault) {
        if (!options.skip_bad) {
          std::fprintf(stderr, "korvale-library: %s:%d: %s\n", shown.c_str(), fault->line,
                       fault->reason.c_str());
          return false;
        }
        note(shown, fault->line, fault->reason + " (board skipped)");
        continue;
      }
      // A game that yields neither a deal nor a fault is passed over without a note.
      if (!deal) continue;
      const PbnTag* board_tag = game.Find("Board");
      const PbnTag* event_tag = game.Find("Event");
      ImportedDeal imported{*deal, event_tag ? event_tag->value : "",
                            board_tag ? board_tag->value : ""};
      const int east_west = Hcp(*deal, kEast) + Hcp(*deal, kWest);
      // East-West with 20 points or more keep their seats; at 19 or fewer the deal is turned or
      // skipped unless the option is keep.
      if (east_west < 20 && options.seats != EastWestSeats::kKeep) {
        if (options.seats == EastWestSeats::kSkip) {
          note(shown, game.line, "North-South hold the values (board skipped)");
          continue;
        }
        imported.deal = TurnedDeal(*deal);
      }
      // A repeat, as the source gives it or as it is turned.
      const std::string original = PbnDealText(*deal);
      const std::string hands = PbnDealText(imported.deal);
      auto it = seen.find(original);
      if (it == seen.end()) it = seen.find(hands);
      if (it != seen.end()) {
        note(shown, game.line, "the same hands as the board at " + it->second +
                                   " (board dropped)");
        continue;
      }
      const std::string where = shown + ":" + std::to_string(game.line);
      // Both the source text and the turned text of every kept deal are stored, so a later board
      // matching either orientation counts as a repeat.
      seen.emplace(original, where);
      seen.emplace(hands, where);
      deals.push_back(std::move(imported));
    }
  }
  return true;
}

}  // namespace korvale::libtool
