/*
 * Exports one game played on the library as PBN text, one PBN game per played deal. ExportGame
 * reads each result's contract and points from the game file's six-byte records, and slots in a
 * saved position then replace those results. A slot's auction is kept only where its cells still
 * give its contract. LIBRARY.PBN supplies the North-South hands and the analysis tags only when
 * its deal re-encodes to the same bytes as the deal record; otherwise only West and East are
 * shown. Most problems become warnings, and only an empty AWARDS or a missing end marker stops the
 * export.
 */
#include "library_builder/pbn_export.h"

#include <map>

#include "frame/program_state.h"
#include "library/deal_files.h"
#include "library/deal_record.h"
#include "library/saved_position.h"
#include "library_builder/pbn_reader.h"
#include "table/contract.h"

namespace korvale::libtool {
namespace {

constexpr int kAwardsRecord = 60;
constexpr int kResultRecord = 6;
constexpr int kLegacyMarkerRecord = 2401;

struct PlayedDeal {
  std::string contract;  // "4S W", "3NXE", "Pass"
  int points = 0;
  const Slot* slot = nullptr;  // the finished auction, when still held
};

// Records are numbered from 1: record 3 of size 6 starts at byte 12. A record past the end, or cut
// short, is padded with NUL bytes to full size, so callers can read any position below size.
std::string Record(const std::string& bytes, int number, int size) {
  const std::size_t at = static_cast<std::size_t>(number - 1) * size;
  std::string record = at < bytes.size() ? bytes.substr(at, size) : "";
  record.resize(static_cast<std::size_t>(size), '\0');
  return record;
}

bool IsMarker(const std::string& record) { return record.compare(0, 4, " END") == 0; }

// The 4-character contract a result holds, "Pass" for a pass-out; "" when
// the text is no contract.
std::string ContractOf(std::string text) {
  if (text.compare(0, 4, "PASS") == 0 || text.compare(0, 4, "Pass") == 0) return "Pass";
  // Cuts longer text to four characters and pads shorter text with spaces. So "4S Wxx" gives "4S
  // W", while "4S" fails the declarer test and gives "".
  text.resize(4, ' ');
  const bool ok = text[0] >= '1' && text[0] <= '7' &&
                  std::string_view("CDHSN").find(text[1]) != std::string_view::npos &&
                  (text[2] == ' ' || text[2] == 'X') &&
                  std::string_view("WNES").find(text[3]) != std::string_view::npos;
  return ok ? text : "";
}

// The cell of the third closing pass, or the last cell of an auction that
// filled the grid; 0 when the auction is not over.
int ClosingCell(const AuctionCellArray& cells) {
  for (int c = 1; c <= kLastCell; ++c) {
    if (ClosesAuction(cells, c)) return c;
  }
  return cells[kLastCell].empty() ? 0 : kLastCell;
}

// Whether the cells are the auction that gave `contract`.
bool AuctionGives(const AuctionCellArray& cells, const std::string& contract) {
  const int last = ClosingCell(cells);
  if (last == 0) return false;
  // A grid that filled up without closing passes gets its contract from OverflowContract instead.
  // Both sides are compared in ContractOf's four-character form.
  const std::string derived = ClosesAuction(cells, last) ? DetermineContract(cells, last)
                                                         : OverflowContract(cells);
  return ContractOf(derived) == contract;
}

std::string PbnStrain(char letter) { return letter == 'N' ? "NT" : std::string(1, letter); }

std::string PbnContract(const std::string& contract, bool redoubled) {
  if (contract == "Pass") return "Pass";
  // Example: "3NXE" with a redouble gives "3NTXX". The declarer letter is dropped because it has
  // its own tag.
  std::string text = contract.substr(0, 1) + PbnStrain(contract[1]);
  if (contract[2] == 'X') text += redoubled ? "XX" : "X";
  return text;
}

// Whether the last call before the closing passes was a redouble: the
// program records a redoubled contract like a doubled one, but the PBN
// contract can say what was bid.
bool EndsRedoubled(const AuctionCellArray& cells) {
  // Walks back from the closing cell past passes and empty cells, and the first other call
  // decides. So 1NT X XX Pass Pass Pass gives true, while 1NT X Pass Pass Pass gives false.
  for (int c = ClosingCell(cells); c >= 1; --c) {
    const std::string& cell = cells[static_cast<std::size_t>(c)];
    if (cell.empty() || IsPass(cell)) continue;
    return IsRedouble(cell);
  }
  return false;
}

void Tag(std::string& out, const std::string& name, const std::string& value) {
  out += "[" + name + " \"";
  for (char c : value) {
    // Quotes and backslashes are escaped with a backslash so the value stays inside its quoted
    // tag.
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  out += "\"]\r\n";
}

// The auction section and its notes. The dealer's cell is the first call;
// North-South's calls other than passes are the deal's scripted ones.
void AuctionSection(std::string& out, const Slot& slot, const Deal& deal, char dealer) {
  Tag(out, "Auction", std::string(1, dealer));
  // Cells are indexed by seat number, so reading starts at the dealer's seat number.
  const int first = SeatNumber(dealer);
  const int last = ClosingCell(slot.AuctionCells);
  std::vector<std::string> notes;
  int on_line = 0;
  for (int c = first; c <= last; ++c) {
    const std::string& cell = slot.AuctionCells[static_cast<std::size_t>(c)];
    std::string token = PbnCall(cell);
    if (token.empty()) token = "-";  // a damaged cell, kept in its place
    const char seat = CallSeat(cell);
    // Calls from the seat in ScriptedSeat[0] are noted as the scripted call and those from its
    // partner as the raise. Notes are numbered in order of appearance, as "=1=", "=2=".
    if (IsNorthSouth(seat) && !IsPass(cell) && !deal.NoScriptedCall) {
      std::string note = seat == deal.ScriptedSeat[0] ? "Scripted call" : "Scripted raise";
      // A '*' in the cell adds the deal's scripted kind to the note, when the deal has one.
      if (cell.find('*') != std::string::npos && !deal.ScriptedKind.empty()) {
        note += ", " + deal.ScriptedKind;
      }
      notes.push_back(note);
      token += " =" + std::to_string(notes.size()) + "=";
    }
    out += (on_line ? " " : "") + token;
    // Four calls to a line, one for each seat.
    if (++on_line == 4) {
      out += "\r\n";
      on_line = 0;
    }
  }
  if (on_line) out += "\r\n";
  for (std::size_t n = 0; n < notes.size(); ++n) {
    Tag(out, "Note", std::to_string(n + 1) + ":" + notes[n]);
  }
}

void AnalysisTags(std::string& out, const PbnGame& game) {
  for (const char* name : {"OptimumScore", "ParContract"}) {
    if (const PbnTag* tag = game.Find(name)) Tag(out, name, tag->value);
  }
  if (const PbnTag* table = game.Find("OptimumResultTable")) {
    // The library writes its table in this one column format, whose
    // backslashes PBN writes as they stand (the reader drops them).
    out += "[OptimumResultTable \"Declarer;Denomination\\2R;Result\\2R\"]\r\n";
    for (const std::string& line : table->section) out += line + "\r\n";
  }
}

// The library's own deal of `number` when LIBRARY.PBN holds it and it agrees
// with the deal record.
const PbnGame* LibraryGame(const std::map<int, const PbnGame*>& boards, int number,
                           const std::string& record, std::optional<FullDeal>& deal) {
  const auto it = boards.find(number);
  if (it == boards.end()) return nullptr;
  std::optional<PbnFault> fault;
  // The fault GameDeal reports is not used here: a deal that cannot be read only means the library
  // game is left out.
  deal = GameDeal(*it->second, number, fault);
  if (!deal) return nullptr;
  // Re-encodes the PBN hands with the record's own scripted-call bytes (four from offset 2) and
  // requires a byte-for-byte match. If the PBN deal differs from DEALREC, `deal` is reset so the
  // caller shows only West and East.
  const DealRecord ours = ToDealRecord(*deal, record.substr(2, 4));
  if (EncodeDealRecord(ours) != record) {
    deal.reset();
    return nullptr;
  }
  return it->second;
}

// West and East from the deal record, North and South unknown.
std::string EastWestOnlyDeal(const std::string& record) {
  // Holdings 0-3 are taken as West's suits and 4-7 as East's; "-" marks North and South as unknown
  // in the PBN deal.
  const auto holdings = SplitCardField(std::string_view(record).substr(kCardFieldOffset), false);
  auto hand = [&](int first) {
    return holdings[first] + "." + holdings[first + 1] + "." + holdings[first + 2] + "." +
           holdings[first + 3];
  };
  return "W:" + hand(0) + " - " + hand(4) + " -";
}

}  // namespace

std::string PbnCall(const std::string& cell) {
  if (IsPass(cell)) return "Pass";
  if (IsDouble(cell)) return "X";
  if (IsRedouble(cell)) return "XX";
  // A bid needs at least four characters and a level from 1 to 7. Anything else gives "", which
  // AuctionSection writes as "-".
  if (!IsBid(cell) || cell.size() < 4 || cell[0] < '1' || cell[0] > '7') return "";
  const char strain = korvale::StrainLetter(cell);
  if (std::string_view("CDHSN").find(strain) == std::string_view::npos) return "";
  return cell.substr(0, 1) + PbnStrain(strain);
}

std::optional<GameExport> ExportGame(const GameSources& s, std::string& error) {
  // Each deal has a 60-byte AWARDS record, so the deal count is AWARDS' size divided by 60, and a
  // trailing partial record is ignored.
  const int deal_count = static_cast<int>(s.awards.size() / kAwardsRecord);
  if (deal_count == 0) {
    error = "the library holds no deals (AWARDS is empty)";
    return std::nullopt;
  }
  // The end marker is accepted either right after the last deal or at record 2401.
  if (!IsMarker(Record(s.game_file, deal_count + 1, kResultRecord)) &&
      !IsMarker(Record(s.game_file, kLegacyMarkerRecord, kResultRecord))) {
    error = "not a game file of this library of " + std::to_string(deal_count) +
            " deals (no end marker after deal " + std::to_string(deal_count) + ")";
    return std::nullopt;
  }
  GameExport result;
  std::map<int, PlayedDeal> played;
  for (int k = 1; k <= deal_count; ++k) {
    const std::string record = Record(s.game_file, k, kResultRecord);
    // A result starting with a space or NUL is treated as a deal not played and is left out.
    if (record[0] == ' ' || record[0] == '\0') continue;
    const std::string contract = ContractOf(record.substr(0, 4));
    if (contract.empty()) {
      result.warnings.push_back("deal " + std::to_string(k) +
                                ": the game file's result is damaged; left out");
      continue;
    }
    const auto low = static_cast<unsigned char>(record[4]);
    const auto high = static_cast<unsigned char>(record[5]);
    // Points are a signed little-endian 16-bit value in bytes 4 and 5: low 0x9C with high 0xFF
    // gives -100.
    played[k] = {contract, static_cast<std::int16_t>(low | high << 8), nullptr};
  }

  std::optional<SavedPosition> position;
  if (s.position) {
    std::string why;
    // A damaged position costs only the auctions; the game file's results are still exported.
    position = DecodeAnyPosition(*s.position, 0, &why);
    if (!position) {
      result.warnings.push_back("the saved position is damaged (" + why +
                                "); deals are exported without their auctions");
    }
  }
  const int slot_count = position ? position->SlotCount() : 0;
  for (int slot_number = 1; slot_number <= slot_count; ++slot_number) {
    const Slot& slot = position->Slots[static_cast<std::size_t>(slot_number)];
    const int k = slot.SlotDealNumber;
    // Slots without a contract, with a deal number outside 1..deal_count, or with an unreadable
    // contract are skipped.
    if (slot.SlotContract.empty() || k < 1 || k > deal_count) continue;
    const std::string contract = ContractOf(slot.SlotContract);
    if (contract.empty()) continue;
    const bool auction = AuctionGives(slot.AuctionCells, contract);
    if (!auction) {
      result.warnings.push_back("deal " + std::to_string(k) +
                                ": the saved auction does not give its contract; left out");
    }
    // A slot replaces the game file's result for its deal, with its contract and points kept even
    // when the auction check fails. Only the slot pointer depends on that check.
    played[k] = {contract, slot.SlotPoints, auction ? &slot : nullptr};
  }

  std::vector<PbnGame> library;
  // On a read error every game is dropped, so no deal gets North-South hands or analysis tags.
  if (auto fault = ReadPbnGames(s.library_pbn, library)) {
    result.warnings.push_back("LIBRARY.PBN line " + std::to_string(fault->line) + ": " +
                              fault->reason + "; North and South are left unknown");
    library.clear();
  }
  std::map<int, const PbnGame*> boards;
  for (const PbnGame& game : library) {
    if (const PbnTag* board = game.Find("Board")) {
      // emplace keeps the first game when two share a board number. A non-numeric Board tag gives
      // 0, which no deal number matches.
      boards.emplace(std::atoi(board->value.c_str()), &game);
    }
  }

  std::string& out = result.pbn;
  out = "% PBN 2.1\r\n% EXPORT\r\n% KORVALE game " + s.game_name + ": " +
        std::to_string(played.size()) + " played deals\r\n\r\n";
  // The map orders deals by number, so the export follows library order whatever order the results
  // and slots arrived in.
  for (const auto& [number, p] : played) {
    const std::string record = Record(s.dealrec, number, kDealRecordSize);
    const DecodedDeal decoded = DecodeDealRecord(record);
    Deal deal;
    // The decoded Deal is used only for the scripted-call notes of AuctionSection.
    DecodeScriptedCall(decoded.scripted_call, deal);
    std::optional<FullDeal> full;
    const PbnGame* game = LibraryGame(boards, number, record, full);
    if (!game) {
      result.warnings.push_back("deal " + std::to_string(number) +
                                ": not in LIBRARY.PBN; North and South are left unknown");
    }
    // The dealer defaults to North when the record has no dealer name.
    const char dealer = decoded.dealer_name.empty() ? 'N' : decoded.dealer_code;
    Tag(out, "Event", "KORVALE game " + s.game_name);
    Tag(out, "Site", "-");
    Tag(out, "Date", "????.??.??");
    Tag(out, "Board", std::to_string(number));
    for (const char* seat : {"West", "North", "East", "South"}) Tag(out, seat, "-");
    Tag(out, "Dealer", std::string(1, dealer));
    Tag(out, "Vulnerable", PbnVulnerability(decoded.vulnerability_code));
    Tag(out, "Deal", full ? PbnDealText(*full) : EastWestOnlyDeal(record));
    Tag(out, "Scoring", "");
    const bool passed_out = p.contract == "Pass";
    Tag(out, "Declarer", passed_out ? "" : std::string(1, p.contract[3]));
    // The redouble comes only from a held auction, so a contract whose auction was left out is
    // written as doubled at most.
    Tag(out, "Contract",
        PbnContract(p.contract, p.slot && EndsRedoubled(p.slot->AuctionCells)));
    Tag(out, "Result", "");
    if (p.slot) {
      AuctionSection(out, *p.slot, deal, dealer);
      ++result.with_auction;
    }
    Tag(out, "KorvaleAward", std::to_string(p.points));
    if (game) AnalysisTags(out, *game);
    out += "\r\n";
  }
  result.deals = static_cast<int>(played.size());
  return result;
}

}  // namespace korvale::libtool
