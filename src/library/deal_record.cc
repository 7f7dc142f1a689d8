/*
 * Builds and parses the 39-byte DEALREC record. EncodeDealRecord lays out vulnerability, dealer, a
 * blank-padded four-character call and the X-separated card field. DecodeDealRecord pads or cuts
 * its input to 39 bytes, splits the card field with SplitCardField and maps the two code bytes to
 * display texts.
 */
#include "library/deal_record.h"

namespace korvale {

std::string EncodeDealRecord(const DealRecord& deal) {
  std::string record;
  record.reserve(kDealRecordSize);
  record += deal.vulnerability;
  record += deal.dealer;
  std::string call = deal.scripted_call.substr(0, 4);
  call.resize(4, ' ');
  record += call;
  std::string cards;
  for (int i = 0; i < kHoldingCount; ++i) {
    // A separator goes before every holding but the first, so eight holdings give the seven X
    // bytes of a full field.
    if (i > 0) cards += 'X';
    cards += deal.holdings[i];
  }
  cards.resize(kCardFieldSize, ' ');
  record += cards;
  return record;
}

std::array<std::string, kHoldingCount> SplitCardField(std::string_view field,
                                                      bool ten_as_10) {
  std::array<std::string, kHoldingCount> holdings;
  int i = 0;
  for (char c : field) {
    if (c == 'X') {
      // The eighth X would start a ninth holding: the split stops there and any bytes after it are
      // ignored.
      if (++i >= kHoldingCount) break;
    } else if (c == 'T' && ten_as_10) {
      holdings[i] += "10";
    } else {
      holdings[i] += c;
    }
  }
  return holdings;
}

DecodedDeal DecodeDealRecord(std::string_view record) {
  std::string bytes(record.substr(0, kDealRecordSize));
  // Padding to the full size keeps the fixed offsets below in range even for an empty record.
  bytes.resize(kDealRecordSize, '\0');

  DecodedDeal deal;
  deal.vulnerability_code = bytes[0];
  deal.dealer_code = bytes[1];
  deal.scripted_call = bytes.substr(2, 4);
  deal.holdings = SplitCardField(
      std::string_view(bytes).substr(kCardFieldOffset, kCardFieldSize), true);

  switch (deal.vulnerability_code) {
    case 'S': deal.vulnerability_text = "N-S"; break;
    case 'E': deal.vulnerability_text = "E-W"; break;
    case 'B': deal.vulnerability_text = "Both"; break;
    case 'N': deal.vulnerability_text = "None"; break;
    default: break;
  }
  switch (deal.dealer_code) {
    case 'N': deal.dealer_name = "North"; break;
    case 'S': deal.dealer_name = "South"; break;
    case 'W': deal.dealer_name = "West"; break;
    case 'E': deal.dealer_name = "East"; break;
    default: break;
  }
  return deal;
}

}  // namespace korvale
