#include "library_builder/pbn_writer.h"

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

}  // namespace

std::string AwardsTagValue(const AwardTable& table) {
  std::string value;
  for (int k = 0; k < kAwardEntryCount; ++k) {
    if (k) value += ',';
    value += table[k];
  }
  return value;
}

bool ParseAwardsTagValue(const std::string& value, AwardTable& table) {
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
    Tag(out, "Event", "KORVALE deal library");
    Tag(out, "Site", "-");
    Tag(out, "Date", "????.??.??");
    Tag(out, "Board", std::to_string(i + 1));
    Tag(out, "West", "-");
    Tag(out, "North", "-");
    Tag(out, "East", "-");
    Tag(out, "South", "-");
    Tag(out, "Dealer", std::string(1, d.deal.dealer));
    Tag(out, "Vulnerable", PbnVulnerability(d.deal.vulnerability));
    Tag(out, "Deal", PbnDealText(d.deal));
    Tag(out, "Scoring", "IMP");
    Tag(out, "Declarer", "");
    Tag(out, "Contract", "");
    Tag(out, "Result", "");
    Tag(out, "KorvaleScripted", d.scripted_call);
    Tag(out, "KorvaleAwards", AwardsTagValue(d.entries.table));
    std::string note = "Best " + d.awards.best + " (E-W " +
                       std::to_string(d.awards.best_score) + "). Awards: " +
                       AwardsNote(d.entries.table) + ".";
    if (d.scripted_call != "    ") {
      note += " Scripted call: " + ScriptedNote(d.scripted_call) + ".";
    }
    Tag(out, "Note", note);
    Tag(out, "OptimumScore", "NS " + std::to_string(d.par.score_ns));
    Tag(out, "ParContract", d.par.contracts);
    Tag(out, "OptimumResultTable", "Declarer;Denomination\\2R;Result\\2R");
    for (int seat = 0; seat < 4; ++seat) {
      for (int strain : {4, 0, 1, 2, 3}) {
        out += std::string(1, SeatLetter(seat)) + " " +
               StrainName(StrainLetter(strain)) + " " +
               std::to_string(d.dd.tricks[strain][seat]) + "\r\n";
      }
    }
    out += "\r\n";
  }
  return out;
}

}  // namespace korvale::libtool
