#include "library_builder/ew_bidder.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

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
    {"1NT, invitation declined", "AQ32.KJ4.KQ2.J32", "K54.Q32.J654.Q54", 'W', 'N', "    ",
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
