#include "remote/message_board.h"

#include <gtest/gtest.h>

#include "frame/screen_services.h"
#include "platform/keyboard.h"
#include "remote_fixture.h"

namespace korvale {
namespace {

using testing::Harness;
using testing::Trimmed;

constexpr int kR0 = 19;

class MessageBoardTest : public ::testing::Test {
 protected:
  MessageBoardTest() {
    h.st().link.LinkMode = true;
    h.p().link = h.link_port.Open(testing::kDefaultOptions);
    NormalColours(h.p());
  }
  // Runs the board until it closes (true) or the script runs out.
  bool Board() {
    return h.Call([](Program& p) { MessageBoard(p); });
  }
  void Partner(const std::string& bytes) {
    h.keyboard.Then([this, bytes] { h.link_port.Send(bytes); });
  }
  std::string Area(int row) { return Trimmed(h.Text(row, 35, 46)); }

  Harness h;
};

TEST_F(MessageBoardTest, TypingAndReceivingShareOneCursorAndEscapeClosesBoth) {
  h.keyboard.TypeText("HI\r");
  Partner("HELLO");
  Partner("\r");
  Partner("a\nb");
  h.keyboard.TypeText("\x1b");
  ASSERT_TRUE(Board());
  EXPECT_EQ(h.Text(18, 49, 16), " TYPE A MESSAGE ");
  EXPECT_EQ(h.Bg(18, 49), h.p().palette.TextColour);
  EXPECT_EQ(Trimmed(h.Row(25)),
            "MESSAGE BOARD ACTIVE - STRIKE `ESC' WHEN CONVERSATION IS FINISHED");
  EXPECT_EQ(Area(kR0), "HI");
  EXPECT_EQ(Area(kR0 + 1), "HELLO");
  // A line feed shows as a blank; Escape is echoed, then the board closes.
  EXPECT_EQ(Area(kR0 + 2), "a b\x1bMESSAGE BOARD INACTIVE");
  EXPECT_EQ(h.Fg(kR0, 35), h.p().palette.HighlightColour);
  EXPECT_EQ(h.link_port.Received(), "HI\r\x1b");

  // The partner's Escape closes this side's board.
  h.keyboard.TypeText("X");
  Partner("\x1b");
  ASSERT_TRUE(Board());
  EXPECT_NE(h.Row(kR0).find("XMESSAGE BOARD INACTIVE"), std::string::npos);
}

TEST_F(MessageBoardTest, WrapsScrollsAndBackspaces) {
  // 44 keys fill columns 35 to 78; the 45th goes to the next row.
  h.keyboard.TypeText(std::string(44, 'a') + "b");
  // Backspace at column 35 stays there; Enter down to row 23 and once more
  // scrolls rows R0+1 to 23, never R0.
  h.keyboard.TypeText("\b\bZ\r\r\r2\r3");
  ASSERT_FALSE(Board());
  EXPECT_EQ(Area(kR0), std::string(44, 'a'));
  EXPECT_EQ(Area(kR0 + 1), "");  // "Z" went up and out
  EXPECT_EQ(Area(22), "2");
  EXPECT_EQ(Area(23), "3");
  EXPECT_EQ(h.screen.CursorRow(), 23);
  EXPECT_EQ(h.link_port.Received(), std::string(44, 'a') + "b\b\bZ\r\r\r2\r3");
}

TEST_F(MessageBoardTest, EnterAfterAWrapBelowRow23ScrollsTheRowsItSkipped) {
  // A full row 23 wraps below the area; Enter there leaves an empty row, as
  // it does higher up, and typing goes on at row 23. Row 25 keeps the
  // board's line.
  h.keyboard.TypeText("\r\r\r\r" + std::string(44, 'a') + "\rZ");
  ASSERT_FALSE(Board());
  EXPECT_EQ(Area(21), std::string(44, 'a'));
  EXPECT_EQ(Area(22), "");
  EXPECT_EQ(Area(23), "Z");
  EXPECT_EQ(Trimmed(h.Row(25)),
            "MESSAGE BOARD ACTIVE - STRIKE `ESC' WHEN CONVERSATION IS FINISHED");
}

TEST_F(MessageBoardTest, ReceivedChunksAdvanceOneColumnAndWrapAt78) {
  // Each chunk is one column on the remote count: 43 chunks put it at 78,
  // which starts a new row.
  for (int i = 0; i < 43; ++i) Partner("xy");
  Partner("\b");
  h.keyboard.TypeText("\x1b");
  ASSERT_TRUE(Board());
  EXPECT_EQ(Area(kR0).substr(0, 6), "xyxyxy");
  EXPECT_EQ(h.Text(kR0 + 1, 35, 1), "\x1b");  // Backspace at 35 stayed at 35
}

TEST_F(MessageBoardTest, AFloodIsPacedWithXoffAndXon) {
  Partner(std::string(200, 'z'));
  h.keyboard.TypeText("\x1b");
  ASSERT_TRUE(Board());
  const std::string sent = h.link_port.Received();
  EXPECT_EQ(sent, "\x13\x11\x1b");
}

TEST_F(MessageBoardTest, AnEscapeGluedToTheNextItemLeavesTheItem) {
  // The partner left the board and made its first call of the next deal
  // before this side looked: the board closes and the call stays for the
  // auction.
  Partner("ok\x1b\"1 HE\"\r\n");
  ASSERT_TRUE(Board());
  EXPECT_EQ(Area(kR0), "okMESSAGE BOARD INACTIVE");
  EXPECT_EQ(h.p().link->Waiting(), 8u);
}

TEST_F(MessageBoardTest, AnExtendedKeyIsSentAsTwoBytesAndCountsOneColumn) {
  h.keyboard.TypeExtended(scan::kF1);
  h.keyboard.TypeText(std::string(43, 'q') + "r");
  ASSERT_FALSE(Board());
  EXPECT_EQ(h.link_port.Received().substr(0, 2), std::string("\0;", 2));
  EXPECT_EQ(Area(kR0 + 1), "r");
}

}  // namespace
}  // namespace korvale
