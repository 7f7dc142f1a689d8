/*
 * Checks that terminal capabilities read from the system's terminfo entries come out as the screen
 * code expects: colour codes by PC colour index, cursor moves, background-colour erase, fullscreen
 * switching, and refusals that give a reason. Each test loads entries by name through the fixture,
 * which holds one /dev/null descriptor for the whole test and one error string that each load
 * writes to.
 */
#include "platform/terminal/terminfo_caps.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

namespace korvale {
namespace {

// Reads the system's terminfo entries; the descriptor only serves the size
// query, so /dev/null does.
class TerminfoCapsTest : public testing::Test {
 protected:
  void SetUp() override { fd_ = open("/dev/null", O_WRONLY); }
  void TearDown() override { close(fd_); }
  // Hands the shared descriptor and error string to the loader; a failed load leaves its reason in
  // error_.
  std::optional<TerminalCaps> Load(const char* term) {
    return LoadTerminfoCaps(term, fd_, &error_);
  }
  int fd_ = -1;
  std::string error_;
};

TEST_F(TerminfoCapsTest, SixteenColourTerminalUsesBrightCodes) {
  const auto caps = Load("xterm-256color");
  ASSERT_TRUE(caps) << error_;
  EXPECT_FALSE(caps->bright_by_bold);
  EXPECT_EQ(caps->foreground[1], "\x1b[34m");   // PC blue
  EXPECT_EQ(caps->foreground[6], "\x1b[33m");   // PC brown
  EXPECT_EQ(caps->foreground[12], "\x1b[91m");  // light red
  EXPECT_EQ(caps->background[4], "\x1b[41m");
  // MoveTo takes a zero-based row and column while the escape is one-based: (24, 79) gives 25;80.
  EXPECT_EQ(caps->MoveTo(24, 79), "\x1b[25;80H");
  EXPECT_EQ(caps->move_right[3], "\x1b[3C");
  EXPECT_TRUE(caps->bce);
  EXPECT_FALSE(caps->start_fullscreen.empty());
}

TEST_F(TerminfoCapsTest, EightColourTerminalsShowBrightAsBold) {
  for (const char* term : {"xterm", "screen", "linux"}) {
    const auto caps = Load(term);
    ASSERT_TRUE(caps) << term << ": " << error_;
    EXPECT_EQ(caps->colours, 8) << term;
    EXPECT_TRUE(caps->bright_by_bold) << term;
    // Light red (12) has no code of its own on these terminals and shares red's (4), the
    // brightness coming from bold.
    EXPECT_EQ(caps->foreground[12], caps->foreground[4]) << term;
    EXPECT_FALSE(caps->bold.empty()) << term;
  }
}

TEST_F(TerminfoCapsTest, TerminalDifferences) {
  const auto tmux = Load("tmux-256color");
  ASSERT_TRUE(tmux) << error_;
  EXPECT_FALSE(tmux->bce);  // so full redraws write every cell
  const auto linux_console = Load("linux");
  ASSERT_TRUE(linux_console) << error_;
  EXPECT_TRUE(linux_console->end_fullscreen.empty());  // no alternate screen
  const auto vt100 = Load("vt100");
  ASSERT_TRUE(vt100) << error_;
  EXPECT_EQ(vt100->colours, 0);
  EXPECT_TRUE(vt100->foreground[7].empty());
}

TEST_F(TerminfoCapsTest, UnusableTerminalsAreRefusedWithAReason) {
  // Each refusal writes error_ again, so each check reads the reason for the load just before it.
  EXPECT_FALSE(Load("no-such-terminal-type"));
  EXPECT_NE(error_.find("no-such-terminal-type"), std::string::npos);
  EXPECT_FALSE(Load(""));
  EXPECT_NE(error_.find("TERM"), std::string::npos);
  EXPECT_FALSE(Load("dumb"));
  EXPECT_NE(error_.find("cannot position the cursor"), std::string::npos);
}

}  // namespace
}  // namespace korvale
