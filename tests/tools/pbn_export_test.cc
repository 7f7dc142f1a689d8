#include "library_builder/pbn_export.h"

#include <gtest/gtest.h>

#include "library/saved_position.h"
#include "library_builder/library_files.h"
#include "library_builder/pbn_reader.h"
#include "table/contract.h"
#include "test_deals.h"

namespace korvale::libtool {
namespace {

// Decodes a position into `st` as the program restores one; false, `st`
// untouched, when the bytes are refused.
bool DecodeInto(std::string_view bytes, bool with_partner_line,
                ProgramState& st, std::string* why) {
  auto position =
      DecodePosition(bytes, with_partner_line, st.game.DealCount, why);
  if (!position) return false;
  ApplyPosition(std::move(*position), st.game, st.cycle, st.stats);
  return true;
}

// A library of four deals: 1 dealt by North with North's scripted natural
// spade bid at the cheapest level, 2 dealt by East, 3 by South, 4 by West.
LibraryFiles FourDeals() {
  const char dealers[] = {'N', 'E', 'S', 'W'};
  const char vulnerability[] = {'N', 'S', 'E', 'B'};
  std::vector<LibraryDeal> deals(4);
  for (int i = 0; i < 4; ++i) {
    LibraryDeal& d = deals[static_cast<std::size_t>(i)];
    d.deal = DealFromPbn(i % 2 ? kSampleDeal : kSeed1Deal1, dealers[i], vulnerability[i]);
    d.dd = Tricks({9, 10, 8, 7, 9}, {9, 10, 8, 7, 8});
    d.par = {-620, "EW 4H"};
    d.entries.table.fill("      ");
    d.entries.table[0] = "4H  10";
    d.entries.table[1] = "PASS03";
  }
  deals[0].scripted_call = "NUSN";
  return RenderLibrary(deals, "test");
}

// Cells of an auction from the dealer's seat on.
AuctionCellArray Cells(char dealer, const std::vector<std::string>& calls) {
  AuctionCellArray cells{};
  int cell = SeatNumber(dealer);
  for (const std::string& call : calls) {
    cells[static_cast<std::size_t>(cell)] = call + korvale::SeatLetter((cell - 1) % 4 + 1);
    ++cell;
  }
  return cells;
}

std::string ResultRecord(const std::string& contract, int points) {
  return contract + static_cast<char>(points & 0xff) + static_cast<char>(points >> 8 & 0xff);
}

// GAME1 in its second cycle of three slots, not continuous: deal 1 finished
// in this cycle (only the saved position holds it), deal 2 passed out in the
// game file and in the cycle, deal 3 finished in an earlier cycle (the game
// file alone), deal 4 in progress.
GameSources Game1() {
  const LibraryFiles library = FourDeals();
  GameSources s;
  s.game_name = "GAME1";
  s.dealrec = library.dealrec;
  s.awards = library.awards;
  s.library_pbn = library.pbn;
  s.game_file = std::string(6, ' ') + ResultRecord("Pass", 3) + ResultRecord("3N W", 7) +
                std::string(6, ' ') + " END  ";
  ProgramState st;
  st.cycle.ResizeSlots(3);
  st.cycle.NextDeal = 5;
  st.cycle.Slots[1].SlotDealNumber = 1;
  st.cycle.Slots[1].AuctionCells =
      Cells('N', {"1 S*", "2 H", "Pass", "4 H", "Pass", "Pass", "Pass"});
  st.cycle.Slots[1].SlotContract = "4H E";
  st.cycle.Slots[1].SlotPoints = 10;
  st.cycle.Slots[1].ScriptedBusy = 1;
  st.cycle.Slots[2].SlotDealNumber = 2;
  st.cycle.Slots[2].AuctionCells = Cells('E', {"Pass", "Pass", "Pass", "Pass"});
  st.cycle.Slots[2].SlotContract = "Pass Out";
  st.cycle.Slots[2].SlotPoints = 3;
  st.cycle.Slots[3].SlotDealNumber = 4;
  st.cycle.Slots[3].AuctionCells = Cells('W', {"1 NT"});
  s.position = EncodePosition(st.game, st.cycle, st.stats, false);
  return s;
}

std::string Value(const PbnGame& game, const char* name) {
  const PbnTag* tag = game.Find(name);
  return tag ? tag->value : "(none)";
}

TEST(PbnExport, PlayedDealsReadBackWithAuctionsWhereHeld) {
  std::string error;
  const auto result = ExportGame(Game1(), error);
  ASSERT_TRUE(result) << error;
  EXPECT_EQ(result->deals, 3);
  EXPECT_EQ(result->with_auction, 2);
  EXPECT_TRUE(result->warnings.empty());
  EXPECT_EQ(result->pbn.rfind("% PBN 2.1\r\n% EXPORT\r\n", 0), 0u);
  EXPECT_NE(result->pbn.find("[OptimumResultTable \"Declarer;Denomination\\2R;Result\\2R\"]\r\n"
                             "N NT 4\r\n"),
            std::string::npos);

  std::vector<PbnGame> games;
  ASSERT_FALSE(ReadPbnGames(result->pbn, games));
  ASSERT_EQ(games.size(), 3u);
  const LibraryFiles library = FourDeals();
  std::vector<PbnGame> shipped;
  ASSERT_FALSE(ReadPbnGames(library.pbn, shipped));
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    std::optional<PbnFault> fault;
    const auto deal = GameDeal(games[static_cast<std::size_t>(i)], 0, fault);
    const auto original = GameDeal(shipped[static_cast<std::size_t>(i)], 0, fault);
    ASSERT_TRUE(deal && original);
    EXPECT_EQ(*deal, *original);  // hands, dealer and vulnerability
    EXPECT_EQ(Value(games[static_cast<std::size_t>(i)], "Board"), std::to_string(i + 1));
    EXPECT_EQ(Value(games[static_cast<std::size_t>(i)], "ParContract"), "EW 4H");
    EXPECT_EQ(games[static_cast<std::size_t>(i)].Find("OptimumResultTable")->section.size(), 20u);
  }

  // The auction of the cycle in progress, with the scripted call's note.
  const PbnGame& first = games[0];
  EXPECT_EQ(Value(first, "Contract"), "4H");
  EXPECT_EQ(Value(first, "Declarer"), "E");
  EXPECT_EQ(Value(first, "KorvaleAward"), "10");
  EXPECT_EQ(Value(first, "Auction"), "N");
  EXPECT_EQ(first.Find("Auction")->section,
            (std::vector<std::string>{"1S =1= 2H Pass 4H", "Pass Pass Pass"}));
  EXPECT_EQ(Value(first, "Note"), "1:Scripted call, Natural");

  const PbnGame& passed = games[1];
  EXPECT_EQ(Value(passed, "Contract"), "Pass");
  EXPECT_EQ(Value(passed, "Declarer"), "");
  EXPECT_EQ(Value(passed, "KorvaleAward"), "3");
  EXPECT_EQ(Value(passed, "Auction"), "E");
  EXPECT_EQ(passed.Find("Auction")->section, (std::vector<std::string>{"Pass Pass Pass Pass"}));

  // Finished in an earlier cycle: its auction is gone.
  const PbnGame& old = games[2];
  EXPECT_EQ(Value(old, "Contract"), "3NT");
  EXPECT_EQ(Value(old, "Declarer"), "W");
  EXPECT_EQ(Value(old, "KorvaleAward"), "7");
  EXPECT_EQ(old.Find("Auction"), nullptr);
}

TEST(PbnExport, RedoubleAndRemotePosition) {
  GameSources s = Game1();
  ProgramState st;
  st.cycle.ResizeSlots(1);
  st.game.PartnerName = "ALICE";
  st.game.PartnerSeat = "E";
  st.cycle.Slots[1].SlotDealNumber = 4;
  st.cycle.Slots[1].AuctionCells =
      Cells('W', {"1 H", "D'ble", "ReDbl", "Pass", "Pass", "Pass"});
  st.cycle.Slots[1].SlotContract = "1HXW";
  st.cycle.Slots[1].SlotPoints = 4;
  s.position = EncodePosition(st.game, st.cycle, st.stats, true);
  std::string error;
  const auto result = ExportGame(s, error);
  ASSERT_TRUE(result) << error;
  std::vector<PbnGame> games;
  ASSERT_FALSE(ReadPbnGames(result->pbn, games));
  ASSERT_EQ(games.size(), 3u);  // deals 2, 3 and 4
  EXPECT_EQ(Value(games[2], "Contract"), "1HXX");
  EXPECT_EQ(games[2].Find("Auction")->section,
            (std::vector<std::string>{"1H X XX Pass", "Pass Pass"}));
}

TEST(PbnExport, DamagedSourcesAreNamedAndNothingIsInvented) {
  std::string error;
  GameSources s = Game1();
  s.game_file.resize(6 * 4);  // no end marker
  EXPECT_FALSE(ExportGame(s, error));
  EXPECT_NE(error.find("no end marker after deal 4"), std::string::npos) << error;

  s = Game1();
  s.position = "garbage\r\n";
  s.library_pbn.clear();
  s.game_file.replace(12, 4, "9Q?Z");  // deal 3's record is no contract
  const auto result = ExportGame(s, error);
  ASSERT_TRUE(result) << error;
  EXPECT_EQ(result->deals, 1);  // only deal 2, from the game file
  EXPECT_EQ(result->with_auction, 0);
  EXPECT_EQ(result->warnings.size(), 3u);
  std::vector<PbnGame> games;
  ASSERT_FALSE(ReadPbnGames(result->pbn, games));
  ASSERT_EQ(games.size(), 1u);
  // Without LIBRARY.PBN only East and West are known.
  EXPECT_EQ(Value(games[0], "Deal"),
            "W:873.Q7.AQ32.AKJ8 - AK6.AK94.K76.Q65 -");
  EXPECT_EQ(games[0].Find("OptimumResultTable"), nullptr);

  // A saved auction that does not give the stored contract is left out.
  s = Game1();
  ProgramState st;
  ASSERT_TRUE(DecodeInto(*s.position, false, st, nullptr));
  st.cycle.Slots[1].SlotContract = "4S E";
  s.position = EncodePosition(st.game, st.cycle, st.stats, false);
  const auto mismatch = ExportGame(s, error);
  ASSERT_TRUE(mismatch);
  EXPECT_EQ(mismatch->with_auction, 1);
  ASSERT_EQ(mismatch->warnings.size(), 1u);
  EXPECT_NE(mismatch->warnings[0].find("deal 1"), std::string::npos);
}

TEST(PbnExport, CallsFromCells) {
  const struct {
    const char* cell;
    const char* call;
  } cases[] = {{"1 HW", "1H"}, {"3 NTE", "3NT"}, {"2 H*N", "2H"}, {"D'bleN", "X"},
               {"ReDblE", "XX"}, {"PassS", "Pass"}, {"", ""}, {"8 CW", ""}, {"1 QW", ""}};
  for (const auto& c : cases) EXPECT_EQ(PbnCall(c.cell), c.call) << c.cell;
}

}  // namespace
}  // namespace korvale::libtool
