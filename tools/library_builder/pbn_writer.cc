/*
 * Writes a library's deals as PBN text and converts single values to and from the text forms of
 * its Korvale tags. For each deal LibraryPbn writes the standard tags, a readable [Note] built by
 * AwardsNote and ScriptedNote, and the reference auction through AuctionSection. It adds the
 * double-dummy table, the ExpectationLine rows and the per-entry rows of EntryResults. A blank
 * line ends each deal, which ReadPbnGames takes as the end of a game. LossText and ParseLossText,
 * like AwardsTagValue and ParseAwardsTagValue, are inverse pairs, so a written library can be read
 * back.
 */
#include "library_builder/pbn_writer.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <stdexcept>

#include "table/award_lookup.h"

namespace korvale::libtool {
namespace {

const char* SeatName(int seat) {
  static const char* const kNames[] = {"North", "East", "South", "West"};
  return kNames[seat];
}

std::string StrainName(char letter) {
  return letter == 'N' ? "NT" : std::string(1, letter);
}

// "North 2H, Weak" for the note.
std::string ScriptedNote(const std::string& call) {
  // The call is four characters: caller, level, strain and kind. "N2HW" gives "North 2H, Weak". A
  // level outside 1-7, such as O or U, becomes "at the cheapest level", and strain X returns at
  // once as a double with no kind.
  std::string text = SeatName(SeatOf(call[0]));
  if (call[2] == 'X') return text + " doubles";
  text += ' ';
  if (call[1] >= '1' && call[1] <= '7') {
    text += std::string(1, call[1]) + StrainName(call[2]);
  } else {
    text += StrainName(call[2]) + " at the cheapest level";
  }
  switch (call[3]) {
    case 'W': text += ", Weak"; break;
    case 'N': text += ", Natural"; break;
    case 'I': text += ", Intermediate"; break;
    case 'R': text += ", partner raises"; break;
    default: break;
  }
  return text;
}

std::string AwardsNote(const AwardTable& table) {
  std::string text;
  // Empty entries are skipped, and trailing '-' and spaces are cut from each label so that padding
  // does not come before the points.
  for (const std::string& entry : table) {
    if (IsEmptyAwardEntry(entry)) continue;
    if (!text.empty()) text += ", ";
    std::string label = AwardLabel(entry);
    while (!label.empty() && (label.back() == '-' || label.back() == ' ')) {
      label.pop_back();
    }
    text += label + " " + std::to_string(AwardPoints(entry));
  }
  return text;
}

// Our values hold no quotes; the one backslash ("\2R" of the result table's
// column format) is written as it stands, as PBN files show it.
void Tag(std::string& out, const std::string& name, const std::string& value) {
  out += "[" + name + " \"";
  for (char c : value) {
    if (c == '"') out += '\\';
    out += c;
  }
  out += "\"]\r\n";
}

// A call in PBN auction syntax: "Pass", "X", "XX", "1C" ... "7NT".
std::string PbnCall(const std::string& call) {
  // Several spellings of pass, double and redouble are accepted. A two-character bid ending in N
  // gains a T ("3N" gives "3NT"), and anything else, such as "1H", passes through unchanged.
  if (call == "P" || call == "PASS" || call == "Pass" || call == "pass") return "Pass";
  if (call == "D" || call == "X" || call == "DBL") return "X";
  if (call == "R" || call == "XX" || call == "RDBL") return "XX";
  if (call.size() == 2 && call[1] == 'N') return call + "T";
  return call;
}

// The auction in PBN syntax, four calls a line, with =n= note references on
// East-West's calls that carry a meaning; the notes follow as [Note "n:..."].
void AuctionSection(std::string& out, const SoundAuction& auction) {
  // With no calls no [Auction] tag is written; the tag's value is the seat letter of the first
  // call.
  if (auction.calls.empty()) return;
  Tag(out, "Auction", std::string(1, auction.calls.front().seat));
  std::vector<std::string> notes;
  std::string line;
  int on_line = 0;
  for (const AuctionStep& step : auction.calls) {
    if (on_line) line += ' ';
    line += PbnCall(step.call);
    // Only East-West calls get notes, numbered from 1 in order, so the third such call reads "1S
    // =3=" and its text goes into [Note "3:..."].
    if ((step.seat == 'E' || step.seat == 'W') && !step.meaning.empty()) {
      notes.push_back(step.meaning);
      line += " =" + std::to_string(notes.size()) + "=";
    }
    // Six calls give one line of four and one of two; the partial last line is written after the
    // loop.
    if (++on_line == 4) {
      out += line + "\r\n";
      line.clear();
      on_line = 0;
    }
  }
  if (on_line) out += line + "\r\n";
  for (std::size_t i = 0; i < notes.size(); ++i) {
    Tag(out, "Note", std::to_string(i + 1) + ":" + notes[i]);
  }
}

// The entry by which the lookup awards a contract, -1 for none.
int AwardingEntry(const std::string& contract, const AwardTable& table) {
  // The passes are tried in order, so an exact match at any entry beats a category match at an
  // earlier one. In the exact and category passes the scan stops at the first empty entry, so
  // entries after a gap count only in the nearest pass, which scans them all.
  for (AwardPass pass : {AwardPass::kExact, AwardPass::kCategory, AwardPass::kNearest}) {
    for (int k = 0; k < kAwardEntryCount; ++k) {
      if (pass != AwardPass::kNearest && IsEmptyAwardEntry(table[k])) break;
      if (EntryPass(contract, table[k]) == pass) return k;
    }
  }
  return -1;
}

// For each entry, the contract its points came from: among the contracts the
// lookup awards by it, the one whose rule award is nearest its points (the
// smaller loss on equal terms), with that contract's values.
void EntryResults(std::string& out, const LibraryDeal& d) {
  // The tag's value is the layout count, and one line per non-empty entry follows as its section.
  Tag(out, "KorvaleEntryResults", std::to_string(d.awards.layouts));
  for (int k = 0; k < kAwardEntryCount; ++k) {
    const std::string& entry = d.entries.table[k];
    if (IsEmptyAwardEntry(entry)) continue;
    const ScoredContract* from = nullptr;
    const int points = AwardPoints(entry);
    auto distance = [points](const ScoredContract& c) { return std::abs(c.award - points); };
    for (const ScoredContract& c : d.awards.contracts) {
      // Contracts with no loss (strain not solved) are skipped. For an entry worth 7, contracts it
      // awards at 6 and at 9 lie 1 and 2 away, so the first is chosen; at equal distance the
      // smaller loss wins.
      if (AwardingEntry(c.text, d.entries.table) != k || !c.loss) continue;
      if (!from || distance(c) < distance(*from) ||
          (distance(c) == distance(*from) && *c.loss < *from->loss)) {
        from = &c;
      }
    }
    if (from) {
      out += entry + " " + from->text + " " + LossText(from->loss) + " " +
             std::to_string(from->makes) + " " + std::to_string(from->expected_score) +
             "\r\n";
    } else {
      // An entry that awards no solved contract is written with "-".
      out += entry + " -\r\n";
    }
  }
}

}  // namespace

// The fields come in the order ParseExpectationLine reads them: text, loss, award, makes, expected
// score.
std::string ExpectationLine(const ScoredContract& c) {
  return c.text + " " + LossText(c.loss) + " " + std::to_string(c.award) + " " +
         std::to_string(c.makes) + " " + std::to_string(c.expected_score);
}

std::optional<ExpectationValues> ParseExpectationLine(const std::string& line) {
  // The contract is the first four characters and a space must follow. Loss and award are
  // required, and the award must lie in 0-12.
  if (line.size() < 6 || line[4] != ' ') return std::nullopt;
  std::istringstream in(line.substr(5));
  std::string loss;
  ExpectationValues v;
  v.contract = line.substr(0, 4);
  if (!(in >> loss >> v.award) || v.award < 0 || v.award > 12) return std::nullopt;
  try {
    v.loss = ParseLossText(loss);
  } catch (const std::invalid_argument&) {
    return std::nullopt;
  }
  int makes = 0, score = 0;
  // Makes and score are optional as a pair, for lines from builds without them; makes must lie in
  // 0-100.
  if (in >> makes >> score) {
    if (makes < 0 || makes > 100) return std::nullopt;
    v.makes = makes;
    v.expected_score = score;
  }
  std::string rest;
  // clear() resets the stream after a failed or finished read. A leftover token, including a
  // non-number where makes stood, is then read and rejects the line, while a line that simply
  // ended reads nothing and is accepted.
  if (in.clear(), in >> rest) return std::nullopt;
  return v;
}

std::string LossText(std::optional<int> loss) {
  if (!loss) return "-";
  // Sign and magnitude are written apart so that small negatives keep their sign: -5 gives "-0.05"
  // and 125 gives "1.25".
  const int v = *loss < 0 ? -*loss : *loss;
  char text[24];
  std::snprintf(text, sizeof text, "%s%d.%02d", *loss < 0 ? "-" : "", v / 100, v % 100);
  return text;
}

std::optional<int> ParseLossText(const std::string& text) {
  if (text == "-") return std::nullopt;
  const bool negative = !text.empty() && text[0] == '-';
  const std::string digits = text.substr(negative ? 1 : 0);
  const std::size_t dot = digits.find('.');
  // Accepts an optional '-', one to four digits, a dot and exactly two decimals. "12.50" gives
  // 1250 and "-0.05" gives -5, while "12.5", ".50" and "1.2.3" throw.
  if (dot == std::string::npos || dot == 0 || dot > 4 || digits.size() != dot + 3 ||
      digits.find_first_not_of("0123456789.") != std::string::npos ||
      digits.find('.', dot + 1) != std::string::npos) {
    throw std::invalid_argument("not a loss: " + text);
  }
  const int v = std::stoi(digits.substr(0, dot)) * 100 + std::stoi(digits.substr(dot + 1));
  return negative ? -v : v;
}

std::string AwardsTagValue(const AwardTable& table) {
  std::string value;
  for (int k = 0; k < kAwardEntryCount; ++k) {
    // Entries are joined as they stand, with no padding or escaping; ParseAwardsTagValue expects
    // each to be kAwardEntrySize characters.
    if (k) value += ',';
    value += table[k];
  }
  return value;
}

bool ParseAwardsTagValue(const std::string& value, AwardTable& table) {
  // The length must equal the count of entries of kAwardEntrySize plus the commas between them.
  // Only the commas at entry boundaries are checked, and the entries are copied without further
  // checks.
  if (value.size() != kAwardEntryCount * (kAwardEntrySize + 1) - 1) return false;
  for (int k = 0; k < kAwardEntryCount; ++k) {
    const std::size_t at = static_cast<std::size_t>(k) * (kAwardEntrySize + 1);
    if (k && value[at - 1] != ',') return false;
    table[k] = value.substr(at, kAwardEntrySize);
  }
  return true;
}

std::string LibraryPbn(const std::vector<LibraryDeal>& deals,
                       const std::string& origin) {
  std::string out = "% PBN 2.1\r\n% EXPORT\r\n% KORVALE deal library: " +
                    std::to_string(deals.size()) + " deals, " + origin +
                    "\r\n\r\n";
  for (std::size_t i = 0; i < deals.size(); ++i) {
    const LibraryDeal& d = deals[i];
    Tag(out, "Event", d.event.empty() ? "KORVALE deal library" : d.event);
    Tag(out, "Site", "-");
    Tag(out, "Date", "????.??.??");
    // An empty board label falls back to the deal's position, counted from 1.
    Tag(out, "Board", d.board.empty() ? std::to_string(i + 1) : d.board);
    Tag(out, "West", "-");
    Tag(out, "North", "-");
    Tag(out, "East", "-");
    Tag(out, "South", "-");
    Tag(out, "Dealer", std::string(1, d.deal.dealer));
    Tag(out, "Vulnerable", PbnVulnerability(d.deal.vulnerability));
    Tag(out, "Deal", PbnDealText(d.deal));
    Tag(out, "Scoring", "IMP");
    // The reference auction's contract, so that a viewer shows the auction
    // with its result.
    const std::string reached =
        d.reference.contracts.empty() ? "" : d.reference.contracts.front();
    // Reached is four characters: level, strain, 'X' when doubled, declarer. "4HXS" gives
    // [Contract "4HX"] and [Declarer "S"], "PASS" gives "Pass" with no declarer, and any other
    // text leaves both empty.
    const bool played = reached.size() == 4 && reached != "PASS";
    Tag(out, "Declarer", played ? std::string(1, reached[3]) : "");
    Tag(out, "Contract",
        reached == "PASS" ? "Pass"
        : played ? std::string(1, reached[0]) + StrainName(reached[1]) +
                       (reached[2] == 'X' ? "X" : "")
                 : "");
    Tag(out, "Result", "");
    Tag(out, "KorvaleScripted", d.scripted_call);
    Tag(out, "KorvaleAwards", AwardsTagValue(d.entries.table));
    std::string note = "Top " + d.awards.best + " over " +
                       std::to_string(d.awards.layouts) + " layouts (E-W " +
                       std::to_string(d.awards.best_score) +
                       " on this lie). Awards: " + AwardsNote(d.entries.table) + ".";
    // Four spaces mark the deal as having no scripted call, as ScriptedCallFault also treats them.
    if (d.scripted_call != "    ") {
      note += " Scripted call: " + ScriptedNote(d.scripted_call) + ".";
    }
    Tag(out, "Note", note);
    AuctionSection(out, d.reference);
    Tag(out, "OptimumScore", "NS " + std::to_string(d.par.score_ns));
    Tag(out, "ParContract", d.par.contracts);
    // The table rows follow as plain lines, so a reader adds them to this tag's section.
    Tag(out, "OptimumResultTable", "Declarer;Denomination\\2R;Result\\2R");
    for (int seat = 0; seat < 4; ++seat) {
      // For each seat, strain index 4 comes first, then 0 to 3; tricks is indexed by strain, then
      // seat.
      for (int strain : {4, 0, 1, 2, 3}) {
        out += std::string(1, SeatLetter(seat)) + " " +
               StrainName(StrainLetter(strain)) + " " +
               std::to_string(d.dd.tricks[strain][seat]) + "\r\n";
      }
    }
    Tag(out, "KorvaleBest", d.awards.best);
    Tag(out, "KorvaleExpectation", std::to_string(d.awards.layouts));
    // One ExpectationLine per reachable contract follows the layout count as the tag's section.
    for (const ScoredContract& c : d.awards.contracts) out += ExpectationLine(c) + "\r\n";
    EntryResults(out, d);
    // The blank line ends the game for PBN readers, ReadPbnGames among them.
    out += "\r\n";
  }
  return out;
}

}  // namespace korvale::libtool
