/*
 * Checks reading PBN text. ReadPbnGames splits text into games of tags and returns a fault only
 * for text it cannot parse, which is why Games expects none. GameDeal then turns one game's tags
 * into a deal, or leaves it empty and sets a fault with the line of the offending tag and a
 * reason. Bad dealer and vulnerability values pass the first step and are refused only by
 * GameDeal.
 */
#include "library_builder/pbn_reader.h"

#include <gtest/gtest.h>

namespace korvale::libtool {
namespace {

// As the dealer generator's printpbn action writes it, with its summary.
const char* kGeneratorOutput =
    "[Event \"Hand simulated by dealer with file d.dl, seed 1\"]\n"
    "[Site \"-\"]\n"
    "[Board \"1\"]\n"
    "[Dealer \"N\"]\n"
    "[Vulnerable \"None\"]\n"
    "[Deal \"N:2.T98.K752.KJT84 5.J7642.986.9763 AQ8.AQ5.QJT.AQ52 KJT97643.K3.A43.\"]\n"
    "[Declarer \"?\"]\n"
    "\n"
    "[Event \"Hand simulated by dealer with file d.dl, seed 1\"]\n"
    "[Board \"2\"]\n"
    "[Dealer \"E\"]\n"
    "[Vulnerable \"NS\"]\n"
    "[Deal \"N:Q7432.Q63.983.J4 .J92.QT6.A986532 KJT95.K854.K5.KT A86.AT7.AJ742.Q7\"]\n"
    "\n"
    "Generated 2 hands\n"
    "Produced 2 hands\n";

// Fails the calling test if the text yields a fault, and still returns whatever games were read.
std::vector<PbnGame> Games(const std::string& text) {
  std::vector<PbnGame> games;
  EXPECT_FALSE(ReadPbnGames(text, games));
  return games;
}

TEST(PbnReader, ReadsGeneratorOutput) {
  // The summary lines after the last game are not tags, yet the text still gives exactly two
  // games.
  const auto games = Games(kGeneratorOutput);
  ASSERT_EQ(games.size(), 2u);
  std::optional<PbnFault> fault;
  const auto first = GameDeal(games[0], 1, fault);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->dealer, 'N');
  // "None" becomes 'N' here, and "NS" becomes 'S' below.
  EXPECT_EQ(first->vulnerability, 'N');
  EXPECT_EQ(PbnDealText(*first),
            "N:2.T98.K752.KJT84 5.J7642.986.9763 AQ8.AQ5.QJT.AQ52 KJT97643.K3.A43.");
  const auto second = GameDeal(games[1], 2, fault);
  ASSERT_TRUE(second);
  EXPECT_EQ(second->dealer, 'E');
  EXPECT_EQ(second->vulnerability, 'S');
  // East's empty spade field, the leading dot of ".J92...", reads as a void rather than an error.
  EXPECT_EQ(HoldingText(second->hands[kEast][0]), "");  // East's spade void
}

TEST(PbnReader, DealFromAnotherSeatCommentsAndCrLf) {
  // Braced commentary over two lines, a semicolon comment after a tag and CR LF endings are all
  // skipped.
  const std::string text =
      "% PBN 2.1\r\n"
      "{ a commentary\r\n over two lines }\r\n"
      "[Board \"7\"] ; board seven\r\n"
      "[Deal \"W:KJT97643.K3.A43. 2.T98.K752.KJT84 5.J7642.986.9763 AQ8.AQ5.QJT.AQ52\"]\r\n";
  const auto games = Games(text);
  ASSERT_EQ(games.size(), 1u);
  std::optional<PbnFault> fault;
  const auto deal = GameDeal(games[0], 1, fault);
  ASSERT_TRUE(deal);
  // No [Dealer] or [Vulnerable]: board 7 of the rotation, South, both.
  EXPECT_EQ(deal->dealer, 'S');
  EXPECT_EQ(deal->vulnerability, 'B');
  // The deal starts from West, so the first hand given goes to West and the second to North.
  EXPECT_EQ(HoldingText(deal->hands[kWest][0]), "KJT97643");
  EXPECT_EQ(HoldingText(deal->hands[kNorth][1]), "T98");
}

TEST(PbnReader, RepeatedTagStartsANewGame) {
  const auto games = Games(
      "[Deal \"N:2.T98.K752.KJT84 5.J7642.986.9763 AQ8.AQ5.QJT.AQ52 KJT97643.K3.A43.\"]\n"
      "[Note \"one\"]\n[Note \"two\"]\n"
      "[Deal \"N:Q7432.Q63.983.J4 .J92.QT6.A986532 KJT95.K854.K5.KT A86.AT7.AJ742.Q7\"]\n");
  // A second Deal tag opens a second game; the two Note tags do not stop the text from giving
  // exactly two games.
  EXPECT_EQ(games.size(), 2u);
}

TEST(PbnReader, RefusesBrokenDealsWithLineAndReason) {
  struct Case {
    const char* deal;
    const char* reason;
  } cases[] = {
      {"N:2.T98.K752.KJT84 5.J7642.986.9763 AQ8.AQ5.QJT.AQ52", "the West hand is missing"},
      {"N:2.T98.K752.KJT84 - AQ8.AQ5.QJT.AQ52 KJT97643.K3.A43.", "the East hand is missing"},
      {"N:2.T98.K752.KJT84 5.J7642.986.9763 AQ8.AQ5.QJT.AQ52 KJT97643.K3.A42.",
       "the card D2 appears twice"},
      {"N:2.T98.K752.KJT8 5.J7642.986.9763 AQ8.AQ5.QJT.AQ52 KJT97643.K3.A43.",
       "North has 12 cards, 13 needed"},
      {"N:2.T98.K752.KJT843 5.J7642.986.976 AQ8.AQ5.QJT.AQ52 KJT97643.K3.A43.",
       "North has 14 cards, 13 needed"},
      {"N:2.T98.K752 5.J7642.986.9763 AQ8.AQ5.QJT.AQ52 KJT97643.K3.A43.",
       "North has 3 suits, 4 needed"},
      {"N:2.T98.K752.KJT8Z 5.J7642.986.9763 AQ8.AQ5.QJT.AQ52 KJT97643.K3.A43.",
       "'Z' in North's hand is not a card"},
      {"X:2.T98.K752.KJT84 5.J7642.986.9763 AQ8.AQ5.QJT.AQ52 KJT97643.K3.A43.",
       "the first seat must be N, E, S or W"},
  };
  for (const Case& c : cases) {
    const std::string text = std::string("[Event \"x\"]\n[Board \"1\"]\n[Deal \"") + c.deal + "\"]\n";
    const auto games = Games(text);
    ASSERT_EQ(games.size(), 1u);
    std::optional<PbnFault> fault;
    EXPECT_FALSE(GameDeal(games[0], 1, fault));
    ASSERT_TRUE(fault) << c.deal;
    EXPECT_EQ(fault->line, 3);
    EXPECT_EQ(fault->reason, c.reason);
  }
}

TEST(PbnReader, RefusesBadTagsDealerAndVulnerability) {
  std::vector<PbnGame> games;
  auto fault = ReadPbnGames("[Board \"1\"]\n[Deal \"N:...\"\n", games);
  ASSERT_TRUE(fault);
  EXPECT_EQ(fault->line, 2);
  EXPECT_EQ(fault->reason, "malformed tag line");

  const std::string deal =
      "[Deal \"N:2.T98.K752.KJT84 5.J7642.986.9763 AQ8.AQ5.QJT.AQ52 KJT97643.K3.A43.\"]\n";
  for (const auto& [tag, reason] :
       {std::pair{"[Dealer \"Q\"]\n", "the dealer must be N, E, S or W"},
        std::pair{"[Vulnerable \"Some\"]\n", "the vulnerability must be None, NS, EW or All"}}) {
    games.clear();
    ASSERT_FALSE(ReadPbnGames(deal + tag, games));
    std::optional<PbnFault> game_fault;
    EXPECT_FALSE(GameDeal(games.at(0), 1, game_fault));
    ASSERT_TRUE(game_fault);
    EXPECT_EQ(game_fault->line, 2);
    EXPECT_EQ(game_fault->reason, reason);
  }
}

}  // namespace
}  // namespace korvale::libtool
