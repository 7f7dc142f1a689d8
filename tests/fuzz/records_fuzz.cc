// Deal and award records as the program reads them from DEALREC and AWARDS:
// any bytes, any length.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "library/deal_record.h"
#include "table/award_lookup.h"

using namespace korvale;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);

  DecodedDeal deal = DecodeDealRecord(bytes);
  (void)deal;
  SplitCardField(bytes, false);
  SplitCardField(bytes, true);

  // The first four bytes are the contract, the rest one AWARDS record.
  std::string_view contract = bytes.substr(0, 4);
  std::string_view record = size > 4 ? bytes.substr(4) : std::string_view{};
  AwardTable table = ParseAwardRecord(record);
  int points = LookupAward(contract, table);
  const int top = AwardPoints(table[0]);
  for (const std::string& entry : table) {
    IsEmptyAwardEntry(entry);
    EntryPass(contract, entry);
    MatchEntry(contract, entry);
    MarkTopAward(AwardLabel(entry), points, top);
  }
  // What the library builder writes, the program reads back unchanged.
  std::string formatted = FormatAwardRecord(table);
  if (ParseAwardRecord(formatted) != ParseAwardRecord(FormatAwardRecord(
                                         ParseAwardRecord(formatted)))) {
    __builtin_trap();
  }
  return 0;
}
