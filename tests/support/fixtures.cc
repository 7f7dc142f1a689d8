/*
 * Builds the bytes of the library files a fixture disk holds (deal records, award records through
 * the program's own formatter, MISCDATA lines and COMMENT records) and puts them on an in-memory
 * disk. LibraryDisk appends one deal record and one award record per deal in the same order, so
 * record k of DEALREC and record k of AWARDS describe the same deal.
 */
#include "support/fixtures.h"

#include "library/deal_record.h"
#include "table/award_lookup.h"

namespace korvale::testing {

// Dots become 'X'. The record is vulnerability, dealer, scripted padded or cut to four, then the
// cards, with the whole padded or cut to 39 bytes: the default 33-character card string gives
// exactly 2+4+33 = 39.
std::string DealRecordBytes(const FixtureDeal& deal) {
  std::string field;
  for (char c : deal.cards) field.push_back(c == '.' ? 'X' : c);
  std::string record;
  record.push_back(deal.vulnerability);
  record.push_back(deal.dealer);
  std::string scripted = deal.scripted;
  scripted.resize(4, ' ');
  record += scripted + field;
  record.resize(39, ' ');
  return record;
}

std::string AwardRecordBytes(const std::vector<std::string>& entries) {
  AwardTable table;
  for (size_t i = 0; i < table.size(); ++i) {
    // Missing entries become six blanks, and entries past the table's size are dropped.
    table[i] = i < entries.size() ? entries[i] : std::string(6, ' ');
  }
  return FormatAwardRecord(table);
}

std::string MiscDataText() {
  const char* labels[] = {"ABOVE 90", "86 - 90", "81 - 85", "76 - 80",
                          "71 - 75",  "66 - 70", "61 - 65", "56 - 60",
                          "51 - 55",  "46 - 50", "41 - 45", "40 & BELOW"};
  std::string text;
  for (int i = 0; i < 12; ++i) {
    // Line i has sets i+1 and percent "i.5", so the first line is "ABOVE 90",1,"0.5".
    text += "\"" + std::string(labels[i]) + "\"," + std::to_string(i + 1) +
            ",\"" + std::to_string(i) + ".5\"\r\n";
  }
  return text;
}

std::string CommentBytes() {
  std::string bytes;
  for (int band = 1; band <= 12; ++band) {
    std::string comment = "COMMENT FOR BAND " + std::to_string(band) + ".";
    comment.resize(165, ' ');
    bytes += comment;
  }
  return bytes;
}

std::unique_ptr<MemoryDisk> LibraryDisk(const std::vector<FixtureDeal>& deals) {
  auto disk = std::make_unique<MemoryDisk>();
  disk->SetDefaultDrive(-1);
  std::string dealrec, awards;
  for (const auto& deal : deals) {
    dealrec += DealRecordBytes(deal);
    awards += AwardRecordBytes(deal.awards);
  }
  disk->SetFile("DEALREC", dealrec);
  disk->SetFile("AWARDS", awards);
  disk->SetFile("MISCDATA", MiscDataText());
  disk->SetFile("COMMENT", CommentBytes());
  return disk;
}

std::unique_ptr<MemoryDisk> LibraryDisk(int count) {
  return LibraryDisk(std::vector<FixtureDeal>(static_cast<size_t>(count)));
}

}  // namespace korvale::testing
