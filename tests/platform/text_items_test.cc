/*
 * Tests the comma-separated item format. TextItemReader splits text, held in memory or read from a
 * disk file in chunks, into items and converts them to integers. TextItemWriter produces text that
 * reads back as the same items. An item ends at a comma or at any line end (CR, LF or CRLF),
 * leading blanks are dropped, and quotes protect commas. Items are cut to 255 bytes, and a Ctrl-Z
 * ends the data. NextInteger rejects a damaged item, while NextNumber always yields a value.
 */
#include "platform/text_items.h"

#include <climits>

#include <gtest/gtest.h>

#include "platform/fakes/memory_disk.h"

namespace korvale {
namespace {

using Items = std::vector<std::string>;

// Collects every item until AtEnd, ignoring where lines end, so an empty input gives no items at
// all.
Items AllItems(std::string bytes) {
  TextItemReader reader(std::move(bytes));
  Items items;
  while (!reader.AtEnd()) items.push_back(reader.NextItem());
  return items;
}

// Points to note in the cases: trailing blanks stay part of an unquoted item, and text after a
// closing quote is dropped up to the comma. A quote inside an unquoted item is kept as a byte.
// Blanks after the last line end still make one empty item, and a 300-byte item keeps only its
// first 255 bytes.
TEST(TextItemReaderTest, SplitsItemsByTheReadingRule) {
  const std::string long_text(300, 'x');
  struct Case {
    const char* what;
    std::string bytes;
    Items items;
  } cases[] = {
      {"crlf lines", "A,B\r\nC\r\n", {"A", "B", "C"}},
      {"lf, cr and no last line end", "a\nb\rc", {"a", "b", "c"}},
      {"blanks skipped before, kept after", "  one ,\t two\r\n",
       {"one ", "two"}},
      {"quoted commas kept", "\"x, y\",z\r\n", {"x, y", "z"}},
      {"after the closing quote", "\"abc\" junk,def", {"abc", "def"}},
      {"empty quoted", "\"\",\"\"\r\n", {"", ""}},
      {"empty items", "A,,\r\n", {"A", "", ""}},
      {"empty line", "\r\nA", {"", "A"}},
      {"blanks at the end", "A\r\n  ", {"A", ""}},
      {"quote open to line end", "\"open, quote\r\nnext\r\n",
       {"open, quote", "next"}},
      {"quote inside unquoted", "it\"s,x", {"it\"s", "x"}},
      {"long unquoted cut", long_text + ",y", {long_text.substr(0, 255), "y"}},
      {"long quoted cut", "\"" + long_text + "\",y",
       {long_text.substr(0, 255), "y"}},
      {"ctrl-z ends the data", "A,B\r\n\x1A" "C,D", {"A", "B"}},
      {"cp437 bytes as they are", "\x03\xAB\xFF,\x80", {"\x03\xAB\xFF", "\x80"}},
      {"nothing", "", {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(AllItems(c.bytes), c.items) << c.what;
  }
}

// ReadLine returns the items up to the next line end. An empty line gives one empty item, and a
// line ending in a comma gives a final empty item. Once nothing is left it returns false and
// leaves the vector empty.
TEST(TextItemReaderTest, ReadsLines) {
  TextItemReader reader("1,2,\"a,b\"\r\n\r\n\"x\"  ,\r\nlast");
  Items line;
  ASSERT_TRUE(reader.ReadLine(line));
  EXPECT_EQ(line, (Items{"1", "2", "a,b"}));
  ASSERT_TRUE(reader.ReadLine(line));
  EXPECT_EQ(line, (Items{""}));
  ASSERT_TRUE(reader.ReadLine(line));
  EXPECT_EQ(line, (Items{"x", ""}));
  ASSERT_TRUE(reader.ReadLine(line));
  EXPECT_EQ(line, (Items{"last"}));
  EXPECT_FALSE(reader.ReadLine(line));
  EXPECT_TRUE(line.empty());
}

// The first four items convert, "+7" despite its blanks and "3" despite its quotes. Six damaged
// items follow: empty, 1x, abc, a 23-digit number, a lone sign, and +-1. NextNumber instead takes
// the leading digits: 12abc gives 12, -3.5 gives -3, x and an empty item give 0, and 11-digit
// values clamp to INT_MAX and INT_MIN. After 42 the data is used up; past_end reads true only
// after the NextItem that follows.
TEST(TextItemReaderTest, IntegersAndBasicValues) {
  TextItemReader reader(
      "12,-5, +7 ,\"3\",,1x,abc,99999999999999999999999,-,+-1\r\n"
      "12abc,-3.5,x,,99999999999,-99999999999, 42");
  EXPECT_EQ(reader.NextInteger(), 12);
  EXPECT_EQ(reader.NextInteger(), -5);
  EXPECT_EQ(reader.NextInteger(), 7);
  EXPECT_EQ(reader.NextInteger(), 3);
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(reader.NextInteger(), std::nullopt) << "damaged item " << i;
  }
  EXPECT_EQ(reader.NextNumber(), 12);
  EXPECT_EQ(reader.NextNumber(), -3);
  EXPECT_EQ(reader.NextNumber(), 0);
  EXPECT_EQ(reader.NextNumber(), 0);
  EXPECT_EQ(reader.NextNumber(), INT_MAX);
  EXPECT_EQ(reader.NextNumber(), INT_MIN);
  EXPECT_EQ(reader.NextNumber(), 42);
  EXPECT_FALSE(reader.past_end());
  EXPECT_EQ(reader.NextInteger(), std::nullopt);
  EXPECT_EQ(reader.NextItem(), "");
  EXPECT_TRUE(reader.past_end());
}

// A failed NextInteger still consumes its item, so the later calls stay in step. The unclosed
// quote stops at the line end, so the next line reads whole.
TEST(TextItemReaderTest, DamagedLineDoesNotDisturbTheNextOne) {
  // A game line whose first number is garbage and whose string lost its
  // closing quote, followed by an intact slot line.
  TextItemReader reader("1x,3,10,\"Continuous\r\n0,-1,\"4HXE\",7,120\r\n");
  EXPECT_EQ(reader.NextInteger(), std::nullopt);
  EXPECT_EQ(reader.NextInteger(), 3);
  EXPECT_EQ(reader.NextInteger(), 10);
  EXPECT_EQ(reader.NextItem(), "Continuous");
  Items line;
  ASSERT_TRUE(reader.ReadLine(line));
  EXPECT_EQ(line, (Items{"0", "-1", "4HXE", "7", "120"}));
}

// One quote, 4093 x and a closing quote put the CR at offset 4095, the first chunk's last byte.
// The reader must join it with the LF that opens the next chunk into one line end rather than an
// extra empty line. The quoted item is still cut to 255 bytes.
TEST(TextItemReaderTest, ReadsAFileInChunksAcrossALineEnd) {
  MemoryDisk disk;
  // The CR is the last byte of the first 4096-byte chunk, its LF the first
  // of the next.
  std::string bytes = "\"" + std::string(4093, 'x') + "\"\r\nnext,-2";
  ASSERT_EQ(bytes.find('\r'), 4095u);
  disk.SetFile("MISCDATA", bytes);
  auto file = disk.Open("MISCDATA", OpenMode::kRead);
  TextItemReader reader(*file);
  Items line;
  ASSERT_TRUE(reader.ReadLine(line));
  EXPECT_EQ(line, Items{std::string(255, 'x')});
  EXPECT_EQ(reader.NextItem(), "next");
  EXPECT_EQ(reader.NextInteger(), -2);
  EXPECT_TRUE(reader.AtEnd());
}

// Strings are always quoted and integers written bare, each line ends in CRLF, and an EndLine with
// no items writes a bare CRLF. A double quote inside a string becomes a single quote, and CR and
// LF each become a blank, which gives the two blanks before the closing quote.
TEST(TextItemWriterTest, WritesQuotedStringsBareIntegersAndCrLf) {
  TextItemWriter writer;
  writer.AddString("a,b").AddString("").AddInteger(-12).AddInteger(0).EndLine();
  writer.EndLine();
  writer.AddString("say \"hi\"\r\n").AddString("\x03\xFF").EndLine();
  EXPECT_EQ(writer.bytes(),
            "\"a,b\",\"\",-12,0\r\n"
            "\r\n"
            "\"say 'hi'  \",\"\x03\xFF\"\r\n");
}

// WriteFileAtomically replaces the older content of GAME1 entirely. Reading back shows that a
// comma inside a string, empty strings, negative numbers and 32767 survive. After the last item
// AtEnd is true, while past_end stays false because nothing was read beyond it.
TEST(TextItemWriterTest, RoundTripsThroughADisk) {
  const Items cells = {"", "1 HW", "Pass", "D'ble", "ReDbl", "1 NT*S"};
  TextItemWriter writer;
  writer.AddString("PARTNER, THE").AddString("E").EndLine();
  writer.AddInteger(17).AddInteger(-1).AddInteger(32767).AddString("")
      .AddString("Y").EndLine();
  for (const std::string& cell : cells) writer.AddString(cell);
  writer.EndLine();

  MemoryDisk disk;
  disk.SetFile("GAME1", "an older position");
  WriteFileAtomically(disk, "GAME1", writer.bytes());
  auto file = disk.Open("GAME1", OpenMode::kRead);
  TextItemReader reader(*file);
  Items line;
  ASSERT_TRUE(reader.ReadLine(line));
  EXPECT_EQ(line, (Items{"PARTNER, THE", "E"}));
  EXPECT_EQ(reader.NextInteger(), 17);
  EXPECT_EQ(reader.NextInteger(), -1);
  EXPECT_EQ(reader.NextInteger(), 32767);
  EXPECT_EQ(reader.NextItem(), "");
  EXPECT_EQ(reader.NextItem(), "Y");
  ASSERT_TRUE(reader.ReadLine(line));
  EXPECT_EQ(line, cells);
  EXPECT_TRUE(reader.AtEnd());
  EXPECT_FALSE(reader.past_end());
}

}  // namespace
}  // namespace korvale
