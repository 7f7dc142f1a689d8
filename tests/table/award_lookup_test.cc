/*
 * Tests how a contract string such as "4S W" or "3NXE" is priced against an award table of
 * six-character entries, and how those entries are parsed, labelled and marked for display.
 * LookupAward tries the entries in passes: an exact contract match, then a category entry (GAME,
 * PART, SLAM, PASS), then a nearest higher contract. EntryPass reports which pass a single entry
 * would hit. MatchEntry and AwardPoints check the pieces of one entry. The record and label tests
 * cover the sixty-character stored form and the panel text.
 */
#include "table/award_lookup.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

namespace korvale {
namespace {

// Every entry starts as six blanks, and the given entries fill indexes 0 upward, so a table built
// from one entry still has blank entries after it.
AwardTable Table(std::initializer_list<const char*> entries) {
  AwardTable table;
  table.fill("      ");
  int k = 0;
  for (const char* entry : entries) table[k++] = entry;
  return table;
}

struct LookupCase {
  const char* contract;
  AwardTable table;
  int points;
};

// Each case puts a contract against a table; a miss on all passes yields 0. For example, "2S W"
// against {"3S  06"} finds no exact or category entry and takes 6 from the nearest higher 3S.
TEST(LookupAward, PassesInOrder) {
  const AwardTable mixed = Table({"4S  10", "3NT 08", "GAME05", "PART02"});
  const LookupCase cases[] = {
      {"4S W", mixed, 10},  // exact
      {"4H E", mixed, 5},   // game category
      {"3N E", mixed, 8},   // exact through the "T" of NT
      {"2S W", mixed, 2},   // part-score category
      {"3NXE", mixed, 5},   // doubled 3NT is a game, not the undoubled entry
      {"6S W", mixed, 0},   // no slam entry, no nearest for level 6
      {"2S W", Table({"3S  06"}), 6},  // nearest higher contract
      {"4S W", Table({"3S  06"}), 0},
      {"4S W", Table({"5S  04"}), 4},  // 4 of a major: only 5 is nearer
      {"3S W", Table({"5S  04"}), 0},
      {"3N W", Table({"5NT 03"}), 3},
      {"2N W", Table({"3NT 03"}), 0},  // no-trump part-scores look below 3 only
      {"1N W", Table({"2NT 03"}), 3},
      {"4C W", Table({"5C  07", "GAME04"}), 4},
      {"4C W", Table({"5C  07", "PART02", "GAME04"}), 2},
      {"3D E", Table({"4D  06"}), 6},
      {"4SXW", Table({"4S  10", "4SX 03"}), 3},
      {"5SXW", Table({"4S  10", "4SX 03"}), 3},  // doubled above a doubled
      {"5S W", Table({"4S  10", "4SX 03"}), 0},
      {"3N E", Table({"3NTE06"}), 6},
      {"3N W", Table({"3NTE06"}), 0},
      {"PASS", Table({"4S  10", "PASS01"}), 1},
      {"PASS", Table({"PART03"}), 0},
      {"7N W", Table({"SLAE10"}), 10},  // slam entries ignore the declarer
      {"6CXE", Table({"SLAW08"}), 8},
      {"5D W", Table({"SLAM09", "GAME04"}), 4},
  };
  for (const LookupCase& c : cases) {
    EXPECT_EQ(LookupAward(c.contract, c.table), c.points)
        << c.contract << " against " << FormatAwardRecord(c.table);
  }
}

// The blank entry at index 1 stops the exact and category passes before they reach "2H  07" and
// "GAME05". The nearest pass still reads past it, so "1H W" gets 7.
TEST(LookupAward, EmptyEntryHidesLaterEntriesFromFirstTwoPasses) {
  const AwardTable table = Table({"4S  10", "      ", "2H  07", "GAME05"});
  EXPECT_EQ(LookupAward("2H W", table), 0);  // exact entry hidden
  EXPECT_EQ(LookupAward("4H W", table), 0);  // game entry hidden
  EXPECT_EQ(LookupAward("1H W", table), 7);  // the nearest pass still sees it
}

// Sixty NUL bytes, a five-character record, non-digit points and an empty or cut contract must
// each give a number, not a crash.
TEST(LookupAward, DamagedRecordsNeverCrash) {
  EXPECT_EQ(LookupAward("4S W", ParseAwardRecord(std::string(60, '\0'))), 0);
  EXPECT_EQ(LookupAward("4S W", ParseAwardRecord("4S  1")), 1);  // short
  EXPECT_EQ(LookupAward("4S W", Table({"4S  ?x"})), 0);
  EXPECT_EQ(LookupAward("", Table({"4S  10"})), 0);
  // A cut contract reads as if padded with blanks: "4" is a level-4 game.
  EXPECT_EQ(LookupAward("4", Table({"4S  10", "GAME03"})), 3);
}

// Crosses 11 contracts with 12 single-entry tables, 132 pairs. An entry worth 5 must price the
// contract at 5 exactly when EntryPass reports a pass other than kNone.
TEST(EntryPass, AgreesWithTheLookupOfASingleEntry) {
  const char* contracts[] = {"1C W", "4C E", "5DXW", "2H N", "4S W", "5S E",
                             "3N W", "3NXE", "6H W", "7NXE", "PASS"};
  const char* entries[] = {"3S  05", "5S W05", "4SX 05", "5C  05", "3NTE05",
                           "5NT 05", "SLAM05", "GAME05", "PART05", "PASS05",
                           "2HXN05", "1C E05"};
  for (const char* c : contracts) {
    for (const char* e : entries) {
      const bool hit = EntryPass(c, e) != AwardPass::kNone;
      EXPECT_EQ(LookupAward(c, Table({e})), hit ? 5 : 0) << c << " / " << e;
    }
  }
  EXPECT_EQ(EntryPass("4S W", "4S  05"), AwardPass::kExact);
  EXPECT_EQ(EntryPass("4S W", "GAME05"), AwardPass::kCategory);
  EXPECT_EQ(EntryPass("2S W", "3S  05"), AwardPass::kNearest);
}

// A blank declarer letter in the entry matches either declarer. A doubled contract and an
// undoubled entry never match, in either direction. "NT" in the entry matches "N" in the contract.
TEST(MatchEntry, DoublingAndDeclarer) {
  struct Case {
    const char* contract;
    const char* entry;
    bool match;
  } cases[] = {
      {"4S W", "4S  10", true},  {"4S W", "4S W10", true},
      {"4S W", "4S E10", false}, {"4S W", "4SX 10", false},
      {"4SXW", "4S  10", false}, {"4SXE", "4SXE10", true},
      {"3N E", "3NT 10", true},  {"3NXE", "3NT 10", false},
      {"PASS", "PASS00", true},  {"PASS", "PA  00", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MatchEntry(c.contract, c.entry), c.match)
        << c.contract << " / " << c.entry;
  }
}

// A blank, a sign or an entry shorter than six characters gives 0, and a blank before one digit
// still reads as that digit.
TEST(AwardPoints, ReadsTheLastTwoCharacters) {
  EXPECT_EQ(AwardPoints("4S  10"), 10);
  EXPECT_EQ(AwardPoints("GAME 7"), 7);
  EXPECT_EQ(AwardPoints("GAME07"), 7);
  EXPECT_EQ(AwardPoints("GAME  "), 0);
  EXPECT_EQ(AwardPoints("GAME-3"), 0);
  EXPECT_EQ(AwardPoints("GAM"), 0);
}

// The record is ten entries of six characters each. Trailing blanks parse to blank entries, and
// formatting restores the same sixty characters.
TEST(AwardRecord, ParseAndFormatRoundTrip) {
  const std::string record =
      "4S  103NTW08GAME05PART02PASS004SX 03SLAM12                  ";
  ASSERT_EQ(record.size(), 60u);
  const AwardTable table = ParseAwardRecord(record);
  EXPECT_EQ(table[1], "3NTW08");
  EXPECT_EQ(table[9], "      ");
  EXPECT_EQ(FormatAwardRecord(table), record);
}

// Labels are nine characters, padded with dashes, with an optional declarer in parentheses. A
// blank or NUL entry has no label.
TEST(AwardLabel, PanelLabels) {
  struct Case {
    const char* entry;
    const char* label;
  } cases[] = {
      {"SLAM10", "Slams----"}, {"SLAE10", "Slams(E)-"},
      {"SLAW10", "Slams(W)-"}, {"GAME05", "Games----"},
      {"PART02", "Partials-"}, {"PASS00", "Pass out-"},
      {"3NTW08", "3NT(W)---"}, {"4S  10", "4S ------"},
      {"3NT 08", "3NT------"}, {"4SX 03", "4SX------"},
      {"      ", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(AwardLabel(c.entry), c.label);
  EXPECT_EQ(AwardLabel(std::string(6, '\0')), "");
}

// The mark replaces the character just after the first dash following the label text, and only
// when the two numbers are equal. Slam and pass-out labels are left unmarked even then.
TEST(AwardLabel, TopAwardMark) {
  EXPECT_EQ(MarkTopAward("4S ------", 10, 10), "4S -\x01----");
  EXPECT_EQ(MarkTopAward("Games----", 5, 5), "Games-\x01--");
  EXPECT_EQ(MarkTopAward("3NT(W)---", 8, 8), "3NT(W)-\x01-");
  EXPECT_EQ(MarkTopAward("4S ------", 7, 10), "4S ------");
  EXPECT_EQ(MarkTopAward("Slams----", 10, 10), "Slams----");
  EXPECT_EQ(MarkTopAward("Slams(E)-", 10, 10), "Slams(E)-");
  EXPECT_EQ(MarkTopAward("Pass out-", 0, 0), "Pass out-");
}

}  // namespace
}  // namespace korvale
