#include "library_builder/scripted_call.h"

#include <gtest/gtest.h>

#include "library_builder/reference_bidder.h"
#include "test_deals.h"

namespace korvale::libtool {
namespace {

// Deals given from North: North, East, South, West.
struct CallCase {
  const char* deal;
  char dealer;
  const char* call;
};

TEST(ScriptedCallChoice, RulesFromTheNorthSouthHands) {
  const CallCase cases[] = {
      // Weak two: North 6 hearts and 7 HCP (West deals).
      {"N:84.KQT976.852.93 AK65.A3.KQ4.Q852 932.J84.J976.K64 QJT7.52.AT3.AJT7", 'W', "N2HW"},
      // Seven clubs, weak: three.
      {"N:84.T9.85.KQT9763 AK65.A3.KQ4.A852 932.J8764.J976.4 QJT7.KQ52.AT32.J", 'W', "N3CW"},
      // Six clubs and weak: no weak two in clubs, no opening.
      {"N:84.T97.85.KQT976 AK65.A3.KQ4.A852 932.J8642.J9762. QJT7.KQ5.AT3.J43", 'W', "    "},
      // Intermediate: 6 spades, 12 HCP, not the dealer.
      {"N:AKJ976.Q3.K52.93 T5.A84.AQ4.QJ852 82.J9765.J976.K6 Q43.KT2.T83.AT74", 'W', "N2SI"},
      // The same hand as dealer: a natural one-level opening.
      {"N:AKJ976.Q3.K52.93 T5.A84.AQ4.QJ852 82.J9765.J976.K6 Q43.KT2.T83.AT74", 'N', "NUSN"},
      // Raise: South deals, 5 hearts and 12 HCP; North 4 hearts and 8 HCP.
      {"N:Q3.K842.J952.Q93 A65.53.KQ4.JT852 KJ84.AJ976.T3.K6 T972.QT.A876.A74", 'S', "SUHR"},
      // 1NT: North balanced 16.
      {"N:AQ4.KJ3.K852.Q93 K965.A84.QJ4.J85 T32.T9765.T76.64 J87.Q2.A93.AKT72", 'W', "N1N "},
      // The dealer with 13 HCP 4-4-3-2 and no five-card suit: one of the
      // longer minor.
      {"N:AQ74.KJ53.K85.93 K965.A84.QJ4.J85 T32.T9.T762.Q764 J8.Q762.A93.AKT2", 'N', "NUD "},
      // 9 HCP and a five-card suit with two top honours, 9+5+3 = 17: no
      // opening any more.
      {"N:AQT52.J52.Q85.93 K96.A84.KJ4.J852 J84.T963.T762.Q4 73.KQ7.A93.AKT76", 'N', "    "},
      // An overcall needs a good suit: 12 HCP, five spades to the 9.
      {"N:98765.AK.KQ5.932 AKQJ.QJ8.J4.Q854 T2.9765.T762.J76 43.T432.A983.AKT", 'W', "    "},
      // Take-out double: South after East (North deals), 14 HCP, a singleton
      // club where East opens his five clubs.
      {"N:T98.T97.T9.T8765 KJ7.A8.K53.QJ943 AQ54.KQ54.AQ42.2 632.J632.J876.AK", 'N', "S1X "},
      // South with three clubs makes no take-out double.
      {"N:T98.T972.T92.T76 KJ7.A8.K53.Q9854 AQ54.KQ5.AQ4.J32 632.J643.J876.AK", 'N', "    "},
  };
  for (const CallCase& c : cases) {
    EXPECT_EQ(ChooseScriptedCall(DealFromPbn(c.deal, c.dealer)), c.call) << c.deal;
  }
}

TEST(ScriptedCallChoice, NorthSouthHandsAgreeWithTheStory) {
  // Silence needs two hands that would not open.
  EXPECT_TRUE(NorthSouthAgree(DealFromPbn(kSpadeFit, 'W'), "    "));
  // North's weak two with a partner of 4 HCP and three hearts.
  const char* weak_two =
      "N:84.KQT976.852.93 AK65.A3.KQ4.Q852 932.J84.J976.K64 QJT7.52.AT3.AJT7";
  EXPECT_TRUE(NorthSouthAgree(DealFromPbn(weak_two, 'W'), "N2HW"));
  EXPECT_FALSE(NorthSouthAgree(DealFromPbn(weak_two, 'W'), "    "));  // North opens
  EXPECT_FALSE(NorthSouthAgree(DealFromPbn(weak_two, 'W'), "N3HW"));
  // A partner with four hearts would raise: the story does not hold.
  EXPECT_FALSE(NorthSouthAgree(
      DealFromPbn("N:84.KQT976.852.93 AK65.A3.KQ4.Q852 93.J842.J976.K64 QJT72.5.AT3.AJT7", 'W'),
      "N2HW"));
}

TEST(ScriptedCallChoice, SeatsAlwaysCallBeforeThePartnerOrAfterAnOpponent) {
  EXPECT_EQ(ScriptedBidSeat('W'), kNorth);
  EXPECT_EQ(ScriptedBidSeat('N'), kNorth);
  EXPECT_EQ(ScriptedBidSeat('E'), kSouth);
  EXPECT_EQ(ScriptedBidSeat('S'), kSouth);
  EXPECT_EQ(ScriptedDoubleSeat('W'), kNorth);
  EXPECT_EQ(ScriptedDoubleSeat('N'), kSouth);
  EXPECT_EQ(ScriptedDoubleSeat('E'), kSouth);
  EXPECT_EQ(ScriptedDoubleSeat('S'), kNorth);
}

TEST(ReferenceBidder, PointCountAndFit) {
  const struct {
    const char* deal;
    char dealer;
    const char* scripted;
    const char* contract;
  } cases[] = {
      // 26 HCP, 8-card spade fit, West holds more spades: 4S by West.
      {"N:T9432.AJT9765.Q. A85.KQ8.J43.Q952 ..T98765.AKT8763 KQJ76.432.AK2.J4", 'W', "    ",
       "4S W"},
      // The same with North's weak 2H: 4S outranks it.
      {"N:T9432.AJT9765.Q. A85.KQ8.J43.Q952 ..T98765.AKT8763 KQJ76.432.AK2.J4", 'W', "N2HW",
       "4S W"},
      // North's 5D outranks 4S; with 26 HCP East-West double it.
      {"N:T9432.AJT9765.Q. A85.KQ8.J43.Q952 ..T98765.AKT8763 KQJ76.432.AK2.J4", 'W', "N5DN",
       "5DXN"},
      // No major fit, no shortness, 26 HCP: 3NT by the stronger West though
      // East calls first.
      {"N:AT8432.KQT9765.. K95.AJ8.QJ43.952 ..T987652.KQT873 QJ76.432.AK.AJ64", 'E', "    ",
       "3N W"},
      // 13 HCP and nobody with 12: passed out.
      {"N:AKQT32.AKQT654.. J54.J87.J43.T962 ..QT98765.AK8743 9876.932.AK2.QJ5", 'W', "    ",
       "PASS"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ReferenceContract(DealFromPbn(c.deal, c.dealer), c.scripted), c.contract)
        << c.deal << " " << c.scripted;
  }
}

}  // namespace
}  // namespace korvale::libtool
