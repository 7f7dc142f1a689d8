#include "library_builder/theme.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "library_builder/hand_eval.h"
#include "library_builder/scripted_call.h"
#include "test_deals.h"

namespace korvale::libtool {
namespace {

namespace fs = std::filesystem;

TEST(Themes, ConditionsAndRefusals) {
  std::string error;
  const auto theme = ParseTheme(
      "# 1NT\nopener balanced yes\nopener hcp 15-17  # strong\nresponder major 4+\n"
      "dealer west,east\ncall none\n",
      error);
  ASSERT_TRUE(theme) << error;
  EXPECT_EQ(theme->conditions.size(), 3u);
  EXPECT_EQ(theme->dealers, "WE");
  // West deals: West opens. kSpadeFit: West 15 HCP 5-3-2-3 (balanced), East
  // four spades; North and South silent.
  EXPECT_TRUE(MeetsTheme(*theme, DealFromPbn(kSpadeFit, 'W')));
  // East deals: East (12 HCP) is the opener.
  EXPECT_FALSE(MeetsTheme(*theme, DealFromPbn(kSpadeFit, 'E')));

  const struct {
    const char* text;
    const char* error;
  } bad[] = {
      {"opener hcp\n", "line 1: a condition is WHO MEASURE RANGE"},
      {"\nleft hcp 5\n", "line 2: \"left\" is not a seat or a pair"},
      {"west points 5\n", "line 1: \"points\" is not a measure"},
      {"west hcp 9-5\n", "line 1: \"9-5\" is not a range (15-17, 5+, 4)"},
      {"west balanced 5\n", "line 1: balanced is yes or no"},
      {"call weak,strong\n", "line 1: \"strong\" is not a call kind"},
      {"dealer north,up\n", "line 1: \"up\" is not a seat"},
  };
  for (const auto& b : bad) {
    EXPECT_FALSE(ParseTheme(b.text, error)) << b.text;
    EXPECT_EQ(error, b.error);
  }
}

TEST(Themes, TheirSuitIsNorthSouthsCall) {
  // North opens 1D; East, next to call, holds KQ98.AKQ974.K.J8.
  const FullDeal deal = DealFromPbn(
      "N:A.5.J97643.KQT92 KQ98.AKQ974.K.J8 7543.T832.Q.7643 JT62.J6.AT852.A5", 'N', 'B');
  const struct {
    const char* text;
    bool meets;
  } cases[] = {
      {"opener theirs 0-1\nopener others 2+\n", true},
      {"opener theirs 0-1\nopener others 3+\n", false},  // two clubs
      {"opener theirs 2+\n", false},
      {"responder theirs 5\n", true},  // West's five diamonds
  };
  for (const auto& c : cases) {
    std::string error;
    const auto theme = ParseTheme(std::string("call natural\n") + c.text, error);
    ASSERT_TRUE(theme) << error;
    EXPECT_EQ(MeetsTheme(*theme, deal), c.meets) << c.text;
  }
}

TEST(Themes, ShippedThemesDrawDealsThatMeetThem) {
  int themes = 0;
  for (const auto& entry : fs::directory_iterator(KORVALE_THEMES_DIR)) {
    if (entry.path().extension() != ".theme") continue;
    ++themes;
    std::ifstream in(entry.path(), std::ios::binary);
    const std::string text(std::istreambuf_iterator<char>(in), {});
    std::string error;
    const auto theme = ParseTheme(text, error);
    ASSERT_TRUE(theme) << entry.path() << ": " << error;
    const std::vector<FullDeal> deals = ThemeDeals(*theme, 4, 1);
    ASSERT_EQ(deals.size(), 4u);
    for (const FullDeal& deal : deals) {
      EXPECT_TRUE(MeetsTheme(*theme, deal)) << entry.path() << " " << PbnDealText(deal);
      EXPECT_TRUE(NorthSouthAgree(deal, ChooseScriptedCall(deal))) << PbnDealText(deal);
    }
    EXPECT_EQ(ThemeDeals(*theme, 4, 1), deals);  // the seed decides
  }
  EXPECT_GE(themes, 7);
}

TEST(Themes, MixTakesEachThemeInTurnFromItsOwnLibrary) {
  std::string error;
  const auto slam = ParseTheme("eastwest hcp 30+\ncall none\n", error);
  const auto notrump = ParseTheme("west hcp 15-17\nwest balanced yes\ndealer west\n", error);
  ASSERT_TRUE(slam && notrump) << error;
  const int count = 17;  // two rounds of 7, and three boards more
  const std::vector<FullDeal> mix = MixedDeals({*slam, *notrump}, 5, count, 1, 25);
  ASSERT_EQ(mix.size(), static_cast<std::size_t>(count));
  // Each theme's boards are its own library's deals in order; one is passed
  // over only when its hands are already in the mix (the first shuffle of
  // seed 1 meets both themes here).
  const std::vector<FullDeal> own[2] = {ThemeDeals(*slam, 6, 1), ThemeDeals(*notrump, 6, 1)};
  std::size_t next[2] = {0, 0};
  int passed_over = 0;
  for (int b = 0; b < count; ++b) {
    const FullDeal& deal = mix[b];
    for (int other = 0; other < b; ++other) EXPECT_NE(mix[other].hands, deal.hands) << b;
    const int t = b % 7;
    if (t > 1) continue;
    while (next[t] < own[t].size() && !(own[t][next[t]] == deal)) {
      bool taken = false;
      for (int other = 0; other < b; ++other) taken |= mix[other].hands == own[t][next[t]].hands;
      EXPECT_TRUE(taken) << "board " << b << " passed over a deal not in the mix";
      ++passed_over;
      ++next[t];
    }
    ASSERT_LT(next[t], own[t].size()) << "board " << b << " is not from its theme";
    ++next[t];
  }
  EXPECT_GE(passed_over, 1);
  EXPECT_EQ(MixedDeals({*slam, *notrump}, 5, count, 1, 25), mix);  // the seed decides
}

TEST(Themes, MixOfTheShippedThemesNeverDealsTheSameHandsTwice) {
  // Every source shuffles from the same seed: a deal that meets two themes,
  // or is also a general deal, must come once, the next of its source
  // taking the later place.
  std::vector<Theme> themes;
  std::vector<fs::path> paths;
  for (const auto& entry : fs::directory_iterator(KORVALE_THEMES_DIR)) {
    if (entry.path().extension() == ".theme") paths.push_back(entry.path());
  }
  std::sort(paths.begin(), paths.end());
  for (const fs::path& path : paths) {
    std::ifstream in(path, std::ios::binary);
    std::string error;
    const auto theme = ParseTheme(std::string(std::istreambuf_iterator<char>(in), {}), error);
    ASSERT_TRUE(theme) << path << ": " << error;
    themes.push_back(*theme);
  }
  const int round = static_cast<int>(themes.size()) + 5;
  const int count = 50 * round;
  const std::vector<FullDeal> mix = MixedDeals(themes, 5, count, 1, 25);
  ASSERT_EQ(mix.size(), static_cast<std::size_t>(count));
  std::set<std::array<HandCards, 4>> hands;
  for (const FullDeal& deal : mix) hands.insert(deal.hands);
  EXPECT_EQ(hands.size(), mix.size());
  for (int b = 0; b < count; ++b) {
    if (b % round >= static_cast<int>(themes.size())) continue;
    EXPECT_TRUE(MeetsTheme(themes[b % round], mix[b])) << b << " " << PbnDealText(mix[b]);
  }
}

}  // namespace
}  // namespace korvale::libtool
