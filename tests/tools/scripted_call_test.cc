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

// Calls a sound player would not make, next to the ones he would.
TEST(ScriptedCallChoice, SoundPlayersCalls) {
  const struct {
    const char* deal;
    char dealer;
    char vulnerability;
    const char* call;
  } cases[] = {
      // Weak twos by the dealer: KQ-sixth and 5 HCP, not vulnerable; the same
      // hand vulnerable is too light.
      {"N:84.KQT976.852.93 K65.A54.Q94.Q852 A932.J8.J76.K764 QJT7.32.AKT3.AJT", 'N', 'N',
       "N2HW"},
      {"N:84.KQT976.852.93 K65.A54.Q94.Q852 A932.J8.J76.K764 QJT7.32.AKT3.AJT", 'N', 'S',
       "    "},
      // K-T-sixth is no suit to pre-empt in.
      {"N:84.KT9763.A52.93 K65.A54.Q94.Q852 A932.J8.876.K764 QJT7.Q2.KJT3.AJT", 'N', 'N',
       "    "},
      // Q-J-T-sixth will do not vulnerable; vulnerable it needs the ace or king.
      {"N:84.QJT976.A52.93 K65.A54.Q94.Q852 QJ932.83.876.K64 AT7.K2.KJT3.AJT7", 'N', 'N',
       "N2HW"},
      {"N:84.QJT976.A52.93 K65.A54.Q94.Q852 QJ932.83.876.K64 AT7.K2.KJT3.AJT7", 'N', 'B',
       "    "},
      // A good seven-card suit: three.
      {"N:4.KQJ9763.852.93 K65.A54.Q94.Q852 A9832.T8.J76.K74 QJT7.2.AKT3.AJT6", 'N', 'N',
       "N3HW"},
      // An opening hand opens one, never two.
      {"N:A4.KQT976.K52.93 K65.A54.Q94.Q852 9832.J8.A876.K64 QJT7.32.JT3.AJT7", 'N', 'N',
       "NUHN"},
      // A 6-5 makes no weak call; with the values for the rule of 20 it opens
      // one (A.5.J97643.KQT92 vulnerable, once scripted as a weak 2D).
      {"N:KQT976.5.J9763.4 J54.A43.KQ4.Q852 2.QT9876.852.K63 A83.KJ2.AT.AJT97", 'N', 'N',
       "    "},
      {"N:A.5.J97643.KQT92 KQ98.AKQ974.K.J8 7543.T832.Q.7643 JT62.J6.AT852.A5", 'N', 'B',
       "NUDN"},
      // West opens 1S: North's AQ-sixth of spades is West's suit, not a weak
      // two (once scripted as 2S Weak).
      {"N:AQT642.872.K9.64 .93.A6543.AKQ987 3.QT654.QJT7.T52 KJ9875.AKJ.82.J3", 'W', 'E',
       "    "},
      // 1NT over West's 1S needs a spade stopper; without one, and with no
      // partner to pass a double, North passes.
      {"N:K5.AJ93.KQ73.A92 J6.T85.J85.KJ864 9432.Q72.T942.Q7 AQT87.K64.A6.T53", 'W', 'N',
       "N1N "},
      {"N:54.AJ93.KQ73.AK2 J6.T85.J85.QJ864 K932.Q72.T942.97 AQT87.K64.A6.T53", 'W', 'N',
       "    "},
      // East opens 1C. South doubles when West has the values to bid over it
      // and North nothing to say...
      {"N:T98.T97.T9.T8765 KJ7.A8.K53.QJ943 AQ54.KQ54.AQ42.2 632.J632.J876.AK", 'N', 'N',
       "S1X "},
      // ...but not when West is too weak to bid, so that North must answer...
      {"N:T98.T97.T9.AK876 KJ7.A8.K53.QJ943 AQ54.KQ54.AQ42.2 632.J632.J876.T5", 'N', 'N',
       "    "},
      // ...unless North passes for penalties with A-K-T-fifth of clubs.
      {"N:T98.T97.T9.AKT87 KJ7.A8.K53.QJ943 AQ54.KQ54.AQ42.2 632.J632.J876.65", 'N', 'N',
       "S1X "},
      // With A-Q-J-fifth of spades a sound South overcalls rather than doubles.
      {"N:T96.T972.T98.T76 K87.A8.K53.QJ943 AQJ54.KQ5.AQ42.2 32.J643.J76.AK85", 'N', 'N',
       "    "},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ChooseScriptedCall(DealFromPbn(c.deal, c.dealer, c.vulnerability)), c.call)
        << c.deal << " dealer " << c.dealer << " vulnerability " << c.vulnerability;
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
  // A six-card suit too poor to pre-empt in leaves North silent.
  EXPECT_TRUE(NorthSouthAgree(
      DealFromPbn("N:84.KT9763.A52.93 K65.A54.Q94.Q852 A932.J8.876.K764 QJT7.Q2.KJT3.AJT"),
      "    "));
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
