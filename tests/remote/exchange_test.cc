#include "remote/exchange.h"

#include <gtest/gtest.h>

#include "platform/fault.h"
#include "platform/keyboard.h"
#include "remote_fixture.h"
#include "table/contract.h"

namespace korvale {
namespace {

using testing::RemoteTest;
using testing::Trimmed;

AuctionCellArray Cells(std::initializer_list<std::pair<int, const char*>> made) {
  AuctionCellArray cells{};
  for (auto [cell, text] : made) cells[static_cast<size_t>(cell)] = text;
  return cells;
}

TEST(CallFaultTest, OnlyALegalCallOfThePartnersSeatIsTaken) {
  // West opened 1 H, North passed: East (the partner) is to call in cell 3.
  const AuctionCellArray cells = Cells({{1, "1 HW"}, {2, "PassN"}});
  struct Case {
    std::string call;
    const char* fault;
  };
  const Case cases[] = {
      {"2 HE", ""},
      {"1 NTE", ""},
      {"PassE", ""},
      {"1 CE", "PARTNER SENT AN INSUFFICIENT BID"},
      {"1 HE", "PARTNER SENT AN INSUFFICIENT BID"},
      {"D'bleE", "PARTNER SENT A CALL NOT ALLOWED HERE"},
      {"ReDblE", "PARTNER SENT A CALL NOT ALLOWED HERE"},
      {"2 HW", "PARTNER BIDS THE SAME SEAT AS YOU"},
      {"2 HN", "PARTNER SENT A CALL OF ANOTHER SEAT"},
      {"8 HE", "PARTNER SENT SOMETHING THAT IS NOT A CALL"},
      {"2 XE", "PARTNER SENT SOMETHING THAT IS NOT A CALL"},
      {"2HE", "PARTNER SENT SOMETHING THAT IS NOT A CALL"},
      {"E", "PARTNER SENT SOMETHING THAT IS NOT A CALL"},
      {std::string(255, 'A'), "PARTNER SENT SOMETHING THAT IS NOT A CALL"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CallFault(cells, 3, 'E', c.call), c.fault) << c.call;
  }
  // North doubled: East may redouble.
  EXPECT_EQ(CallFault(Cells({{1, "1 HW"}, {2, "D'bleN"}}), 3, 'E', "ReDblE"), "");
}

// The remote game from the side of West, with the test as East.
class ExchangeTest : public RemoteTest {
 protected:
  // After West's 1 H, the program waits for East's call.
  std::unique_ptr<testing::Harness> WestOpensOneHeart() {
    auto h = NewGameAsWest();
    h->keyboard.TypeText("1h\r");
    return h;
  }
  // What is typed after this was typed once the program had taken what came
  // before (the fake keyboard's type-ahead ends at the next event).
  static void Later(testing::Harness& h) { h.keyboard.Then([] {}); }
  // The partner sends bytes at this point of the local typing.
  void Partner(testing::Harness& h, const std::string& bytes) {
    h.keyboard.Then([&h, bytes] { h.link_port.Send(bytes); });
  }
};

TEST_F(ExchangeTest, CallsCrossBothWaysAndAQuitHereSavesBothPartnerLines) {
  auto h = WestOpensOneHeart();
  // Keys typed while East thinks never reach West's next call.
  h->keyboard.TypeText("7nt\r");
  Partner(*h, Item("2 HE"));
  Later(*h);
  h->keyboard.TypeText("4h\r");
  // A line end left over and an empty item come before East's pass.
  Partner(*h, "\r\n" + Item("PassE"));
  std::string sent, east_call, board;
  Slot slot;
  h->keyboard.Then([&] {
    sent = h->link_port.Received();
    slot = h->st().cycle.Slots[1];
    east_call = h->Text(15, 21, 3);
    board = h->Text(18, 49, 16);
  });
  // Escape on the board, then Escape at the end-of-deal prompt: this side
  // quits, tells the partner and saves its position with the partner line.
  h->keyboard.TypeText("\x1b\x1b");
  h->Run(kStartProgram);
  EXPECT_EQ(slot.AuctionCells[3], "2 HE");
  EXPECT_EQ(slot.AuctionCells[5], "4 HW");
  EXPECT_EQ(slot.AuctionCells[7], "PassE");
  EXPECT_EQ(slot.SlotContract, "4H W");
  EXPECT_EQ(sent, Item("1 HW") + Item("4 HW"));
  EXPECT_EQ(east_call, "2 H");
  EXPECT_EQ(board, " TYPE A MESSAGE ");

  EXPECT_EQ(h->link_port.Received(), "\x1b" + Item("QUIT"));
  EXPECT_FALSE(h->link_port.ProgramEndOpen());
  EXPECT_EQ(disk->Contents("PARTY").substr(0, 11), "\"BOB\",\"E\"\r\n");
  EXPECT_EQ(h->Text(1, 10, 28), " KORVALE by VORNEX SOFTWARE ");
  EXPECT_FALSE(h->st().link.LinkMode);
}

TEST_F(ExchangeTest, APartnerWhoQuitsEndsTheGameHereWithoutAnAnswer) {
  auto h = WestOpensOneHeart();
  Partner(*h, Item("QUIT"));
  h->Run(kStartProgram);
  EXPECT_EQ(h->Text(1, 10, 28), " KORVALE by VORNEX SOFTWARE ");
  EXPECT_EQ(h->link_port.Received(), Item("1 HW"));  // no "QUIT" back
  EXPECT_FALSE(h->link_port.ProgramEndOpen());
  // Saved with the partner line, East's cell empty: a resume waits for it.
  const std::string saved = disk->Contents("PARTY");
  EXPECT_EQ(saved.substr(0, 11), "\"BOB\",\"E\"\r\n");
  EXPECT_NE(saved.find("\"1 HW\",\"PassN\",\"\",\"\""), std::string::npos) << saved;

  auto again = NewSession();
  again->keyboard.TypeText("eparty\ryn");
  Partner(*again, Item("PassE"));
  again->Run(kStartProgram);
  EXPECT_EQ(again->st().cycle.Slots[1].AuctionCells[1], "1 HW");
  EXPECT_EQ(again->st().cycle.Slots[1].AuctionCells[3], "PassE");
  EXPECT_EQ(again->st().game.PartnerName, "BOB");
  EXPECT_EQ(again->Text(15, 21, 4), "Pass");
}

TEST_F(ExchangeTest, AltSDuringCallEntryTellsThePartner) {
  auto h = NewGameAsWest();
  h->keyboard.TypeText("1");
  h->keyboard.TypeExtended(scan::kAltS);
  h->Run(kStartProgram);
  EXPECT_EQ(h->link_port.Received(), Item("QUIT"));
  EXPECT_EQ(disk->Contents("PARTY").substr(0, 11), "\"BOB\",\"E\"\r\n");
}

TEST_F(ExchangeTest, AnItemThatBreaksTheProtocolIsHandledAsALostLink) {
  struct Case {
    std::string bytes;
    std::string line;
  };
  const Case cases[] = {
      {Item("1 CE"), "PARTNER SENT AN INSUFFICIENT BID"},
      {Item("2 HW"), "PARTNER BIDS THE SAME SEAT AS YOU"},
      {"\"" + std::string(300, 'A') + "\"\r\n", "PARTNER SENT SOMETHING THAT IS NOT A CALL"},
  };
  for (const Case& c : cases) {
    disk = testing::LibraryDisk(5);
    auto h = WestOpensOneHeart();
    Partner(*h, c.bytes);
    std::string row24, east_cell = "?";
    h->keyboard.Then([&] {
      row24 = Trimmed(h->Row(24));
      east_cell = h->st().cycle.Slots[1].AuctionCells[3];
    });
    h->keyboard.TypeText(" ");
    h->Run(kStartProgram);
    EXPECT_EQ(row24, c.line + " - STRIKE ANY KEY TO SAVE POSITION");
    EXPECT_EQ(east_cell, "");
    EXPECT_EQ(h->link_port.Received(), Item("1 HW")) << c.line;
    EXPECT_FALSE(h->link_port.ProgramEndOpen());
    EXPECT_EQ(h->Text(1, 10, 28), " KORVALE by VORNEX SOFTWARE ");
    EXPECT_EQ(disk->Contents("PARTY").substr(0, 11), "\"BOB\",\"E\"\r\n");
  }
}

TEST_F(ExchangeTest, ALinkLostWhileWaitingSavesThePosition) {
  auto h = WestOpensOneHeart();
  std::string row24;
  h->keyboard.Then([&h] { h->link_port.HangUp(); });
  h->keyboard.Then([&] { row24 = Trimmed(h->Row(24)); });
  h->keyboard.TypeText(" ");
  h->Run(kStartProgram);
  EXPECT_EQ(row24, "COMMUNICATION LOST - STRIKE ANY KEY TO SAVE POSITION");
  EXPECT_EQ(h->Text(1, 10, 28), " KORVALE by VORNEX SOFTWARE ");
  EXPECT_EQ(disk->Contents("PARTY").substr(0, 11), "\"BOB\",\"E\"\r\n");

  // A write that times out is the same loss; the call that could not go is
  // not kept.
  disk = testing::LibraryDisk(5);
  auto g = NewGameAsWest();
  g->keyboard.Then([&g] { g->link_port.FailWrites(fault::kDeviceTimeout); });
  g->keyboard.TypeText("1h\r");
  g->Run(kStartProgram);
  EXPECT_EQ(Trimmed(g->Row(24)), "COMMUNICATION LOST - STRIKE ANY KEY TO SAVE POSITION");
}

TEST_F(ExchangeTest, ACallThatArrivedEarlyWaitsForItsTurn) {
  auto h = NewGameAsWest();
  // East's call is already there before West has called.
  Partner(*h, Item("PassE"));
  h->keyboard.TypeText("1h\r");
  h->Run(kStartProgram);
  EXPECT_EQ(h->st().cycle.Slots[1].AuctionCells[1], "1 HW");
  EXPECT_EQ(h->st().cycle.Slots[1].AuctionCells[3], "PassE");
}

}  // namespace
}  // namespace korvale
