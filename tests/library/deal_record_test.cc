/*
 * Tests for encoding and decoding the 39-byte deal record: a vulnerability code, a dealer code, a
 * four-character scripted call, and a 33-byte card field in which X separates eight holdings.
 * Decoding maps the codes to texts, shows T as 10, and splits the card field. Bytes missing from a
 * short record read as NUL, and bytes past 39 are ignored.
 */
#include "library/deal_record.h"

#include <gtest/gtest.h>

#include <string>

namespace korvale {
namespace {

DealRecord Sample() {
  DealRecord deal;
  deal.vulnerability = 'E';
  deal.dealer = 'W';
  deal.scripted_call = "N1SW";
  // West has a heart void; 26 cards and 7 separators fill the field.
  deal.holdings = {"AKT2", "",      "QJ986", "7654",
                   "QJ9",  "AKQJT", "A",     "AKQT"};
  return deal;
}

TEST(DealRecord, EncodesByteForByte) {
  DealRecord deal = Sample();
  const std::string record = EncodeDealRecord(deal);
  EXPECT_EQ(record, "EWN1SWAKT2XXQJ986X7654XQJ9XAKQJTXAXAKQT");
  EXPECT_EQ(record.size(), 39u);

  deal.scripted_call = "    ";
  EXPECT_EQ(EncodeDealRecord(deal).substr(0, 6), "EW    ");
}

TEST(DealRecord, DecodesTheEncodedRecord) {
  const DecodedDeal deal = DecodeDealRecord(EncodeDealRecord(Sample()));
  EXPECT_EQ(deal.vulnerability_code, 'E');
  EXPECT_EQ(deal.vulnerability_text, "E-W");
  EXPECT_EQ(deal.dealer_name, "West");
  EXPECT_EQ(deal.scripted_call, "N1SW");
  const std::array<std::string, 8> shown = {"AK102", "",      "QJ986", "7654",
                                            "QJ9",   "AKQJ10", "A",     "AKQ10"};
  EXPECT_EQ(deal.holdings, shown);
}

// Each code is placed in both the vulnerability and dealer positions. B names a vulnerability but
// no dealer, W names a dealer but no vulnerability, and an unknown code gives empty texts for
// both.
TEST(DealRecord, CodeTexts) {
  const struct {
    char code;
    const char* vulnerability;
    const char* dealer;
  } cases[] = {{'S', "N-S", "South"}, {'E', "E-W", "East"},
               {'B', "Both", ""},     {'N', "None", "North"},
               {'W', "", "West"},     {'?', "", ""}};
  for (const auto& c : cases) {
    std::string record(39, 'X');
    record[0] = record[1] = c.code;
    const DecodedDeal deal = DecodeDealRecord(record);
    EXPECT_EQ(deal.vulnerability_text, c.vulnerability) << c.code;
    EXPECT_EQ(deal.dealer_name, c.dealer) << c.code;
  }
}

TEST(DealRecord, DamagedCardFieldsFollowTheSplitRule) {
  // Too many separators: the split stops after the eighth holding.
  EXPECT_EQ(SplitCardField("AXKXQXJXTX9X8X7X6X5", false)[7], "7");
  // Too few: the last holdings stay empty.
  auto few = SplitCardField("AKQXJT", true);
  EXPECT_EQ(few[1], "J10");
  EXPECT_EQ(few[7], "");
  // Bytes outside the rank set are kept as they are.
  EXPECT_EQ(SplitCardField("A?\x01", false)[0], "A?\x01");
}

// With no bytes at all, no separator appears, so holding 0 takes the whole 33-byte NUL field.
TEST(DealRecord, ShortAndEmptyRecordsReadAsNulPadded) {
  const DecodedDeal empty = DecodeDealRecord("");
  EXPECT_EQ(empty.vulnerability_code, '\0');
  EXPECT_EQ(empty.vulnerability_text, "");
  EXPECT_EQ(empty.dealer_name, "");
  EXPECT_EQ(empty.scripted_call, std::string(4, '\0'));
  EXPECT_EQ(empty.holdings[0], std::string(33, '\0'));

  // A ten-byte record still decodes its codes; the card field is AK, then Q followed by padding.
  const DecodedDeal cut = DecodeDealRecord("NS    AKXQ");
  EXPECT_EQ(cut.vulnerability_text, "None");
  EXPECT_EQ(cut.dealer_name, "South");
  EXPECT_EQ(cut.holdings[0], "AK");
  EXPECT_EQ(cut.holdings[1].substr(0, 1), "Q");

  // Bytes past the record are not part of it.
  const std::string longer = EncodeDealRecord(Sample()) + "X99";
  EXPECT_EQ(DecodeDealRecord(longer).holdings[7], "AKQ10");
}

}  // namespace
}  // namespace korvale
