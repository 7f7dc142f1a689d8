/*
 * Checks how a hand is drawn beside the bidding table: a reverse-coloured title on row 7, then one
 * row per suit from row 9. The suit symbol sits at the given column and the cards start three
 * columns further on. The fixture holds West's four suits at holdings 1 to 4 and East's at 5 to 8,
 * and ShowHand picks between them by its fourth argument. ShowHandToCall picks one of the two
 * hands from the partner seat and the turn letter.
 */
#include "table/table_display.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "table_fixture.h"

namespace korvale {
namespace {

using testing::TableTest;
using testing::Trimmed;

class HandTest : public TableTest {
 protected:
  HandTest() {
    // West: a long spade suit and a heart void; East: short suits.
    h.st().cycle.CurrentDeal.Holdings = {"",   "AKQJ1098765", "", "A2", "",
                                   "2", "AK", "Q", "K"};
  }
  std::string HandRow(int row, int column) {
    // Reads 17 columns and trims them, so any leftovers of a longer earlier hand would still show
    // up.
    return Trimmed(h.Text(row, column, 17));
  }
};

TEST_F(HandTest, SuitsTitleAndHoldings) {
  ShowHand(h.p(), h.st().cycle.CurrentDeal, 16, 1, "WEST");
  EXPECT_EQ(h.Text(7, 15, 11), " WEST HAND ");
  EXPECT_EQ(h.Fg(7, 15), h.p().palette.BackColour);
  EXPECT_EQ(h.Bg(7, 15), h.p().palette.TextColour);
  EXPECT_EQ(HandRow(9, 16), "\x06  AKQJ1098765");  // the ten as 10
  EXPECT_EQ(HandRow(10, 16), "\x03");             // a void
  EXPECT_EQ(HandRow(11, 16), "\x04  A2");
  EXPECT_EQ(HandRow(12, 16), "\x05");
  EXPECT_EQ(h.Fg(9, 19), h.p().palette.HighlightColour);
  EXPECT_EQ(h.Bg(9, 19), h.p().palette.BackColour);
  EXPECT_FALSE(h.screen.CursorVisible());
}

TEST_F(HandTest, SuitColoursFallBackToTextColourOnTheirOwnBackground) {
  struct Case {
    int back;
    int spades, hearts, diamonds, clubs;
  };
  const int text = h.p().palette.TextColour;
  // Black suits ask for colour 0 and red suits for 4. A suit colour that equals the background is
  // drawn in the text colour instead, as the second and third cases show.
  const std::vector<Case> cases = {
      {1, 0, 4, 4, 0},
      {4, 0, text, text, 0},
      {0, text, 4, 4, text},
  };
  for (const Case& c : cases) {
    h.p().palette.BackColour = c.back;
    ShowHand(h.p(), h.st().cycle.CurrentDeal, 16, 1, "WEST");
    const int expected[4] = {c.spades, c.hearts, c.diamonds, c.clubs};
    for (int suit = 0; suit < 4; ++suit) {
      EXPECT_EQ(h.Fg(9 + suit, 16), expected[suit]) << c.back << " " << suit;
      EXPECT_EQ(h.Bg(9 + suit, 16), c.back) << c.back << " " << suit;
    }
  }
}

TEST_F(HandTest, AHandReplacesTheOneBeforeCompletely) {
  ShowHand(h.p(), h.st().cycle.CurrentDeal, 16, 1, "WEST");
  // West's spade row is far longer than East's, so these checks only pass if each row is fully
  // rewritten.
  ShowHand(h.p(), h.st().cycle.CurrentDeal, 16, 5, "EAST");
  EXPECT_EQ(h.Text(7, 15, 11), " EAST HAND ");
  EXPECT_EQ(HandRow(9, 16), "\x06  2");
  EXPECT_EQ(HandRow(10, 16), "\x03  AK");
  EXPECT_EQ(HandRow(11, 16), "\x04  Q");
}

TEST_F(HandTest, TheHandToCall) {
  struct Case {
    std::string partner;
    std::string turn;
    std::string title;
  };
  // With no partner, West and South turns show West's hand and North and East turns show East's.
  // With a partner seat set, the other East-West hand appears for both turns tried.
  const std::vector<Case> cases = {
      {"", "W", " WEST HAND "}, {"", "N", " EAST HAND "},
      {"", "E", " EAST HAND "}, {"", "S", " WEST HAND "},
      {"W", "W", " EAST HAND "}, {"W", "S", " EAST HAND "},
      {"E", "E", " WEST HAND "}, {"E", "N", " WEST HAND "},
  };
  for (const Case& c : cases) {
    h.st().game.PartnerSeat = c.partner;
    h.st().cycle.CurrentDeal.TurnLetter = c.turn;
    ShowHandToCall(h.p(), h.st().cycle.CurrentDeal, h.st().game.PartnerSeat, 16);
    EXPECT_EQ(h.Text(7, 15, 11), c.title) << c.partner << c.turn;
  }
}

}  // namespace
}  // namespace korvale
