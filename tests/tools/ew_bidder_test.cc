#include "library_builder/ew_bidder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "test_deals.h"

namespace korvale::libtool {
namespace {

// A deal from West's and East's hands ("AKQ2.K3.T98.A432", spades first);
// North and South get the other cards, dealt in turn, since only the
// scripted call speaks for them.
FullDeal EastWestDeal(std::string_view west, std::string_view east, char dealer = 'N',
                      char vulnerability = 'N') {
  FullDeal deal;
  deal.dealer = dealer;
  deal.vulnerability = vulnerability;
  const auto place = [&deal](std::string_view text, int seat) {
    int suit = 0;
    for (char c : text) {
      if (c == '.') {
        ++suit;
        continue;
      }
      const int rank = std::string_view("23456789TJQKA").find(c) + 2;
      deal.hands[seat][suit] |= static_cast<std::uint16_t>(1u << rank);
    }
  };
  place(west, kWest);
  place(east, kEast);
  int next = kNorth;
  for (int suit = 0; suit < 4; ++suit) {
    for (int rank = 14; rank >= 2; --rank) {
      const auto bit = static_cast<std::uint16_t>(1u << rank);
      if ((deal.hands[kWest][suit] | deal.hands[kEast][suit]) & bit) continue;
      deal.hands[next][suit] |= bit;
      next = next == kNorth ? kSouth : kNorth;
    }
  }
  return deal;
}

std::string Calls(const ReferenceAuction& auction) {
  std::string text;
  for (const BidStep& step : auction.calls) {
    if (!text.empty()) text += ' ';
    text += step.call;
  }
  return text;
}

const BiddingSystem& System() {
  static const BiddingSystem system = BiddingSystem::Load(KORVALE_SYSTEM_FILE);
  return system;
}

}  // namespace
}  // namespace korvale::libtool

namespace korvale::libtool {
namespace {

struct Textbook {
  const char* what;
  const char* west;
  const char* east;
  char dealer;
  char vulnerability;
  const char* scripted;
  const char* calls;     // from the dealer
  const char* contract;
};

// Hands from the textbook, a few for each convention; North and South pass
// unless the deal scripts their call.
const Textbook kTextbook[] = {
    {"1NT, Stayman, the major fit", "AQ32.KJ4.KQ2.J32", "KJ54.A32.654.Q54", 'W', 'N', "    ",
     "1NT P 2C P 2S P 4S P P P", "4S W"},
    {"1NT, Stayman, no fit", "AQ32.KJ4.KQ2.J32", "K654.AQ32.J54.54", 'W', 'N', "    ",
     "1NT P 2C P 2S P 4S P P P", "4S W"},
    {"1NT, transfer, weak", "AQ32.KJ4.KQ2.J32", "2.QT9876.543.432", 'W', 'N', "    ",
     "1NT P 2D P 2H P P P", "2H W"},
    {"1NT, transfer, then 3NT with five", "AQ32.KJ4.KQ2.J32", "K2.AJ876.J54.Q32", 'W', 'N',
     "    ", "1NT P 2D P 2H P 3NT P 4H P P P", "4H W"},
    {"1NT, invitation declined", "AQ32.KJ4.KQ2.532", "K54.Q32.J654.Q54", 'W', 'N', "    ",
     "1NT P 2NT P P P", "2N W"},
    {"limit raise declined", "AKJ52.K32.Q54.32", "Q643.A4.J762.K54", 'W', 'N', "    ",
     "1S P 3S P P P", "3S W"},
    {"limit raise accepted", "AKJ52.KQ2.Q543.2", "Q643.A4.J762.K54", 'W', 'N', "    ",
     "1S P 3S P 4S P P P", "4S W"},
    {"forcing raise, minimum opener", "AKJ52.K32.Q54.32", "Q643.A4.AJ62.K54", 'W', 'N', "    ",
     "1S P 2NT P 4S P P P", "4S W"},
    {"forcing raise, key-card to slam", "AKJ52.K32.A543.2", "Q643.A4.KQ62.AK4", 'W', 'N', "    ",
     "1S P 2NT P 3S P 4NT P 5D P 6S P P P", "6S W"},
    {"strong 2C, the long suit", "AKQJ52.AK3.AK4.2", "43.QJ4.8752.8643", 'W', 'N', "    ",
     "2C P 2D P 2S P 2NT P 4S P P P", "4S W"},
    {"weak two raised to game", "43.KQJ982.54.432", "AK2.A43.KQ76.872", 'W', 'N', "    ",
     "2H P 4H P P P", "4H W"},
    {"overcall raised", "K32.Q54.8765.K54", "AQJ54.K32.54.432", 'N', 'N', "N1DN",
     "1D 1S P 2S P P P", "2S E"},
    {"take-out double and advance", "Q9765.432.32.J54", "AJ32.4.KQ54.A432", 'N', 'N', "N1H ",
     "1H X P 1S P P P", "1S W"},
    {"negative double", "K2.A32.AQ765.432", "43.KJ54.K32.Q654", 'W', 'N', "N1SN",
     "1D 1S X P 1NT P P P", "1N W"},
    {"penalty double behind the overcaller", "AQ32.KJ4.KQ2.J32", "K54.QT98.A54.654", 'W', 'N',
     "N2HN", "1NT 2H X P P P", "2HXN"},
    {"nothing to open", "432.432.5432.432", "Q54.K54.QJ54.Q54", 'W', 'N', "    ",
     "P P P P", "PASS"},
};

TEST(EwBidderTest, BidsTheTextbookAuctions) {
  for (const Textbook& t : kTextbook) {
    SCOPED_TRACE(t.what);
    const ReferenceAuction auction = BidReference(
        EastWestDeal(t.west, t.east, t.dealer, t.vulnerability), t.scripted, System());
    EXPECT_EQ(Calls(auction), t.calls);
    EXPECT_EQ(auction.contract, t.contract);
  }
}

}  // namespace
}  // namespace korvale::libtool

namespace korvale::libtool {
namespace {

// North and South as the program plays the scripted call: made at the
// seat's first turn, an insufficient bid passed, a cheapest-level bid never
// above 2, a double kept until there is an East-West bid, one raise for "R".
TEST(EwBidderTest, PlaysTheScriptedCallAsTheProgramDoes) {
  struct Case {
    const char* what;
    const char* west;
    const char* east;
    char dealer;
    const char* scripted;
    const char* calls;
  };
  const Case cases[] = {
      {"a cheapest-level bid over 1H", "A2.AKJ52.543.432", "Q3.Q54.8762.8654", 'W', "NUCN",
       "1H 2C P P P"},
      {"a cheapest-level bid that would need level 3", "AKJ52.AQ32.K4.32", "Q643.K54.A762.Q4", 'W',
       "SUDN", "1S P 3S P 4S P P P"},
      {"an insufficient bid becomes a pass", "AKJ52.K32.Q54.32", "Q643.A4.J762.K54", 'W', "N1CN",
       "1S P 3S P P P"},
      {"a double waits for a bid to double", "432.432.5432.432", "AKJ52.K32.Q54.32", 'W', "S1X ",
       "P P 1S X P P P"},
      {"the partner raises once", "AKJ52.K32.Q54.32", "8643.A4.J762.854", 'W', "N2HR",
       "1S 2H P 3H P P P"},
      {"the raise only when sufficient", "AKJ52.K32.Q54.32", "Q643.A4.J762.K54", 'W', "N2HR",
       "1S 2H 3S P P P"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const ReferenceAuction auction =
        BidReference(EastWestDeal(c.west, c.east, c.dealer), c.scripted, System());
    EXPECT_EQ(Calls(auction), c.calls);
  }
}

TEST(EwBidderTest, MeaningsComeFromTheSystemAndTheScriptedNote) {
  const ReferenceAuction auction =
      BidReference(EastWestDeal("AQ32.KJ4.KQ2.J32", "KJ5.A32.QT98.Q54", 'W'), "N2DW", System());
  ASSERT_EQ(Calls(auction), "1NT 2D X P P P");
  EXPECT_EQ(auction.calls[0].meaning, "15-17, balanced");
  EXPECT_EQ(auction.calls[1].meaning, "Weak");
  EXPECT_EQ(auction.calls[2].meaning, "penalty: trumps behind the bidder");
  EXPECT_EQ(auction.calls[3].meaning, "");
}

// Hands at the edge of a range: one point more or less changes the call,
// and each branch is bid to its end.
TEST(EwBidderTest, CloseDecisionsGiveAlternatives) {
  const ReferenceAuction invitation = BidReference(
      EastWestDeal("AQ32.KJ4.KQ2.532", "K54.Q32.J654.Q54", 'W'), "    ", System());
  EXPECT_EQ(invitation.contract, "2N W");
  // West's 15 is the bottom of the 1NT range, East's 8 the bottom of the
  // invitation, West's 15 the bottom of a refusal.
  EXPECT_EQ(invitation.alternatives, (std::vector<std::string>{"1N E", "1N W", "3N W"}));
  ASSERT_EQ(invitation.alternative_calls.size(), 3u);
  std::string accepted;
  for (const BidStep& step : invitation.alternative_calls[2]) accepted += step.call + ' ';
  EXPECT_EQ(accepted, "1NT P 2NT P 3NT P P P ");

  // Comfortably inside every range: nothing is close.
  const ReferenceAuction clear = BidReference(
      EastWestDeal("AQ32.KJ4.KQ2.J32", "KJ54.AQ2.654.Q54", 'W'), "    ", System());
  EXPECT_EQ(clear.contract, "4S W");
  EXPECT_TRUE(clear.alternatives.empty());
}

// The rules decide, not the code: a one-line system is obeyed as written.
TEST(EwBidderTest, BidsByTheRulesItIsGiven) {
  const BiddingSystem system = BiddingSystem::Parse(
      "# every hand with five spades opens 4S\n"
      "open 4S | S 5+ | to play\n");
  EXPECT_EQ(system.RuleCount(), 1u);
  const ReferenceAuction auction =
      BidReference(EastWestDeal("AKJ52.K32.Q54.32", "Q643.A4.J762.K54", 'W'), "    ", system);
  EXPECT_EQ(Calls(auction), "4S P P P");
  EXPECT_EQ(auction.calls[0].meaning, "to play");
}

TEST(EwBidderTest, ADamagedSystemNamesTheLine) {
  const struct {
    const char* text;
    const char* message;
  } cases[] = {
      {"open 1NT | hcp 15-17\n", "line 1: a rule has three fields"},
      {"open 1NT | hcp 15-17 | ok\n1NT -> 2C | hcp 8+ |\n", "line 2: the rule has no meaning"},
      {"\n# note\n1NT 2C | hcp 8+ | Stayman\n", "line 3: the first field is"},
      {"open 1Z | hcp 12+ | x\n", "\"1Z\" is not a call"},
      {"open 1NT | points 15 | x\n", "unknown condition \"points 15\""},
      {"open 1NT | hcp 17-15 | x\n", "the range \"17-15\" is empty"},
      {"open 1NT | hcp many | x\n", "\"many\" is not a number"},
      {"open 1S | Q 5+ | x\n", "unknown condition"},
      {"open 1S | stopper Q | x\n", "\"Q\" is not a suit"},
      {"(1H) (P) -> X | hcp 12+ | x\n", "opponents' passes are not written"},
      {"1S -> (2H) | hcp 12+ | x\n", "cannot be an opponent's"},
      {"open 1S | partner balanced | x\n", "\"our\" and \"partner\" go only with"},
      {"", "the system has no rules"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    try {
      BiddingSystem::Parse(c.text);
      ADD_FAILURE() << "accepted";
    } catch (const std::runtime_error& error) {
      EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
    }
  }
}

TEST(EwBidderTest, LoadNamesTheFile) {
  try {
    BiddingSystem::Load("/nonexistent/system.txt");
    ADD_FAILURE() << "accepted";
  } catch (const std::runtime_error& error) {
    EXPECT_NE(std::string(error.what()).find("/nonexistent/system.txt"), std::string::npos);
  }
  EXPECT_GT(System().RuleCount(), 100u);
}

}  // namespace
}  // namespace korvale::libtool

namespace korvale::libtool {
namespace {

// Deals a bridge teacher disputed in an earlier library: the reference
// auction reaches the contract the teacher names as sound, not a penalty
// pass of a take-out double or a part-score short of a making game; where
// the decision is close, the other branch is an alternative.
TEST(EwBidderTest, ReachesTheTeachersSoundContracts) {
  const struct {
    const char* what;
    const char* deal;
    char dealer;
    char vulnerability;
    const char* scripted;
    const char* contract;
    const char* alternative;  // "" when none is asked for
  } cases[] = {
      {"34 points: game, the slam as an alternative",
       "N:83.952.Q962.7653 AK.AKQT83.A.A842 9764.764.754.KJ9 QJT52.J.KJT83.QT", 'N', 'N', "    ",
       "3N W", "6N W"},
      {"strong balancing double over a weak two, then 4S",
       "N:T9.6.KJ9873.AJT3 QJ72.A95.654.Q75 64.QJT7432.2.964 AK853.K8.AQT.K82", 'N', 'S', "N2DW",
       "4S E", ""},
      {"take-out double of a weak two, 4S in the fit",
       "N:A.5.J97643.KQT92 KQ98.AKQ974.K.J8 7543.T832.Q.7643 JT62.J6.AT852.A5", 'N', 'B', "N2DW",
       "4S W", ""},
      {"Stayman: the invitation declined, game the alternative",
       "N:53.9652.KQ95.Q75 J986.AKT7.A7.K96 QT7.QJ83.T86.AJ4 AK42.4.J432.T832", 'E', 'N', "    ",
       "3S E", "4S E"},
      {"strong 2C opposite nothing: 4H",
       "N:KJT65.98.JT8.Q98 3.JT642.7643.J63 Q2.53.952.AT7542 A9874.AKQ7.AKQ.K", 'S', 'N', "    ",
       "4H W", ""},
      {"a 16-count opens 1NT and plays there",
       "N:AJ87.987.A7432.6 Q3.6543.T98.A842 T62.JT.K5.KQT953 K954.AKQ2.QJ6.J7", 'W', 'E', "    ",
       "1N W", ""},
      {"seven hearts opposite an opening: 4H",
       "N:K754.97.542.QJT3 QJ2.K86.A93.A872 T96.J.KT876.9654 A83.AQT5432.QJ.K", 'N', 'N', "    ",
       "4H W", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const ReferenceAuction auction =
        BidReference(DealFromPbn(c.deal, c.dealer, c.vulnerability), c.scripted, System());
    EXPECT_EQ(auction.contract, c.contract) << Calls(auction);
    if (*c.alternative) {
      EXPECT_NE(std::find(auction.alternatives.begin(), auction.alternatives.end(),
                          c.alternative),
                auction.alternatives.end());
    }
  }
}

}  // namespace
}  // namespace korvale::libtool
