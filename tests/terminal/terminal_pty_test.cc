// The Terminal on a real pseudo-terminal: a child process owns the slave
// side as its controlling terminal and reports what it read through a pipe;
// the test plays the terminal on the master side.

#include "platform/terminal/terminal.h"

#include <gtest/gtest.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <regex>
#include <string>
#include <vector>

namespace korvale {
namespace {

std::string Hex(const std::string& key) {
  std::string out;
  char digits[4];
  for (unsigned char c : key) {
    std::snprintf(digits, sizeof digits, "%02x", c);
    out += digits;
  }
  return out;
}

class TerminalPtyTest : public testing::Test {
 protected:
  void TearDown() override {
    if (pid_ > 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    if (master_ >= 0) close(master_);
    if (report_ >= 0) close(report_);
  }

  // Runs `body` in a child whose stdin and stdout are the pty slave.
  // `no_color` is the NO_COLOR variable's value; nullptr leaves it unset.
  // `ignore_hangup` starts the child as nohup would.
  void Spawn(const std::function<void(Terminal&)>& body, const char* term = "xterm-256color",
             const char* no_color = nullptr, bool ignore_hangup = false) {
    winsize size{};
    size.ws_row = 25;
    size.ws_col = 80;
    int slave = -1;
    ASSERT_EQ(openpty(&master_, &slave, nullptr, nullptr, &size), 0);
    int report[2];
    ASSERT_EQ(pipe(report), 0);
    pid_ = fork();
    ASSERT_GE(pid_, 0);
    if (pid_ == 0) {
      close(master_);
      close(report[0]);
      report_ = report[1];
      if (ignore_hangup) signal(SIGHUP, SIG_IGN);
      setsid();
      ioctl(slave, TIOCSCTTY, 0);
      dup2(slave, STDIN_FILENO);
      dup2(slave, STDOUT_FILENO);
      close(slave);
      setenv("TERM", term, 1);
      if (no_color != nullptr) {
        setenv("NO_COLOR", no_color, 1);
      } else {
        unsetenv("NO_COLOR");
      }
      Terminal terminal;
      if (terminal.Install() != 0) {
        Report("failed " + terminal.Error());
        _exit(1);
      }
      Report(std::string("ready ") + (terminal.Kind() == VideoKind::kColour ? "colour" : "mono"));
      body(terminal);
      terminal.Remove();
      Report("removed");
      _exit(0);
    }
    close(slave);
    close(report[1]);
    report_ = report[0];
  }

  void Report(const std::string& line) {
    const std::string text = line + "\n";
    (void)!write(report_, text.data(), text.size());
  }

  // The child's next report line ("" when it has gone).
  std::string NextReport() {
    std::string line;
    char c;
    while (read(report_, &c, 1) == 1 && c != '\n') line += c;
    return line;
  }

  // The terminal output from here up to `marker` or, when it never comes,
  // up to the child's end.
  std::string OutputUntil(const std::string& marker) {
    for (;;) {
      const size_t found = output_.find(marker, looked_);
      if (found != std::string::npos) {
        std::string part = output_.substr(looked_, found - looked_);
        looked_ = found + marker.size();
        return part;
      }
      char buffer[4096];
      const ssize_t n = read(master_, buffer, sizeof buffer);
      if (n <= 0) {
        std::string rest = output_.substr(looked_);
        looked_ = output_.size();
        return rest;
      }
      output_.append(buffer, static_cast<size_t>(n));
    }
  }

  // The reports of EchoKeys up to the "q" key, or to the child's end.
  std::vector<std::string> KeyReports() {
    std::vector<std::string> lines;
    for (std::string line = NextReport(); !line.empty(); line = NextReport()) {
      lines.push_back(line);
      if (line.starts_with("71 ")) break;
    }
    return lines;
  }

  void SendKeys(const std::string& bytes) {
    ASSERT_EQ(write(master_, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  }

  termios Modes() {
    termios modes{};
    tcgetattr(master_, &modes);
    return modes;
  }

  int ExitStatus() {
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
  }

  pid_t pid_ = -1;
  int master_ = -1;
  int report_ = -1;
  std::string output_;
  size_t looked_ = 0;
};

// Marks a point in the terminal output: everything the child wrote before
// it is there when the test reads up to it.
constexpr char kKeyRead[] = "@@key@@";

// Reports every key read, with the lock state after it, until "q".
void EchoKeys(Terminal& terminal, const std::function<void(const std::string&)>& report) {
  for (;;) {
    if (!terminal.WaitForKey(-1)) continue;
    const std::string key = terminal.ReadKey();
    (void)!write(STDOUT_FILENO, kKeyRead, sizeof kKeyRead - 1);
    report(Hex(key) + " " + std::to_string(terminal.LockState()));
    if (key == "q") return;
  }
}

TEST_F(TerminalPtyTest, ShowsScreenReadsKeysAndGivesTheTerminalBack) {
  Spawn([this](Terminal& terminal) {
    Screen screen;
    screen.Print("HELLO \x03\x06");
    terminal.Show(screen);
    Report("shown");
    EchoKeys(terminal, [this](const std::string& line) { Report(line); });
  });
  ASSERT_EQ(NextReport(), "ready colour");
  ASSERT_EQ(NextReport(), "shown");
  EXPECT_FALSE(Modes().c_lflag & (ECHO | ICANON | ISIG));

  SendKeys("\x1b[2~\x1bs\xc3\xa9\x7f\x03\x1b[2~q");
  EXPECT_EQ(KeyReports(), (std::vector<std::string>{
                              "0052 128",  // Insert, and the Insert lock on
                              "001f 128",  // Alt+S
                              "82 128",    // é in CP437
                              "08 128",    // Backspace
                              "03 128",    // ^C is a key, not a signal
                              "0052 0",
                              "71 0"}));
  EXPECT_EQ(NextReport(), "removed");
  EXPECT_EQ(ExitStatus(), 0);
  const std::string output = OutputUntil("no such marker");
  const size_t enter = output.find("\x1b[?1049h");
  const size_t hello = output.find("HELLO ♥♠");
  const size_t leave = output.find("\x1b[?1049l");
  EXPECT_NE(enter, std::string::npos);
  EXPECT_NE(hello, std::string::npos);
  EXPECT_NE(leave, std::string::npos);
  EXPECT_TRUE(enter < hello && hello < leave);
  const termios restored = Modes();
  EXPECT_TRUE(restored.c_lflag & ECHO);
  EXPECT_TRUE(restored.c_lflag & ICANON);
  EXPECT_TRUE(restored.c_lflag & ISIG);
}

TEST_F(TerminalPtyTest, LoneEscapeArrivesAfterTheSettlingWait) {
  Spawn([this](Terminal& terminal) {
    Report("waiting");
    EchoKeys(terminal, [this](const std::string& line) { Report(line); });
  });
  ASSERT_EQ(NextReport(), "ready colour");
  ASSERT_EQ(NextReport(), "waiting");
  SendKeys("\x1b");
  EXPECT_EQ(NextReport(), "1b 0");
  SendKeys("q");
  EXPECT_EQ(NextReport(), "71 0");
}

// SIGTERM (and SIGHUP) only ask the program to end: the wait for a key
// returns, so that the program can save its game; a second one does not
// wait and gives the terminal back at once.
// Every signal from outside that means "stop" lets the program save first:
// ^C and ^\ are keys in raw mode, so INT and QUIT come from another process.
class TerminalEndSignalTest : public TerminalPtyTest,
                              public testing::WithParamInterface<int> {};

TEST_P(TerminalEndSignalTest, AsksToEndThenASecondEndsAtOnce) {
  const int signal_number = GetParam();
  Spawn([this, signal_number](Terminal& terminal) {
    Screen screen;
    screen.Print("RUNNING");
    terminal.Show(screen);
    Report("shown");
    const bool key = terminal.WaitForKey(-1);
    Report(!key && terminal.EndRequested() && Terminal::EndSignal() == signal_number
               ? "asked to end"
               : "woke");
    terminal.WaitForKey(-1);  // returns at once: the end stays asked for
    Report("still asked");
    for (;;) pause();  // busy saving, as far as the test is concerned
  });
  ASSERT_EQ(NextReport(), "ready colour");
  ASSERT_EQ(NextReport(), "shown");
  EXPECT_FALSE(Modes().c_lflag & ECHO);
  kill(pid_, signal_number);
  EXPECT_EQ(NextReport(), "asked to end");
  EXPECT_EQ(NextReport(), "still asked");
  kill(pid_, signal_number);
  EXPECT_EQ(ExitStatus(), 128 + signal_number);
  const std::string output = OutputUntil("no such marker");
  EXPECT_NE(output.find("RUNNING"), std::string::npos);
  EXPECT_NE(output.find("\x1b[?1049l", output.find("RUNNING")), std::string::npos);
  EXPECT_TRUE(Modes().c_lflag & ECHO);
  EXPECT_TRUE(Modes().c_lflag & ICANON);
}

INSTANTIATE_TEST_SUITE_P(Signals, TerminalEndSignalTest,
                         testing::Values(SIGTERM, SIGINT, SIGQUIT));

// Under nohup no SIGHUP comes when the terminal goes; the wait must still
// end, as a SIGHUP would have ended it, instead of polling a dead terminal.
TEST_F(TerminalPtyTest, AHungUpTerminalEndsTheWaitAsSighupWould) {
  Spawn(
      [this](Terminal& terminal) {
        Report("waiting");
        alarm(10);  // a wait that never ends fails the test instead of hanging it
        const bool key = terminal.WaitForKey(-1);
        Report(!key && terminal.EndRequested() && Terminal::EndSignal() == SIGHUP
                   ? "ended by the hang-up"
                   : "woke");
        _exit(0);
      },
      "xterm-256color", nullptr, /*ignore_hangup=*/true);
  ASSERT_EQ(NextReport(), "ready colour");
  ASSERT_EQ(NextReport(), "waiting");
  close(master_);
  master_ = -1;
  EXPECT_EQ(NextReport(), "ended by the hang-up");
  EXPECT_EQ(ExitStatus(), 0);
}

TEST_F(TerminalPtyTest, CrashGivesTheTerminalBackAndStillDies) {
  Spawn([this](Terminal& terminal) {
    const rlimit no_core{0, 0};
    setrlimit(RLIMIT_CORE, &no_core);
    Report("aborting");
    std::abort();
  });
  ASSERT_EQ(NextReport(), "ready colour");
  ASSERT_EQ(NextReport(), "aborting");
  EXPECT_EQ(ExitStatus(), -SIGABRT);
  EXPECT_NE(OutputUntil("no such marker").find("\x1b[?1049l"), std::string::npos);
  EXPECT_TRUE(Modes().c_lflag & ECHO);
}

TEST_F(TerminalPtyTest, FatalErrorPathRestoresAtOnce) {
  Spawn([this](Terminal& terminal) {
    Screen screen;
    screen.Print("BEFORE");
    terminal.Show(screen);
    Terminal::Restore();
    screen.Print("AFTER");
    terminal.Show(screen);  // too late: the terminal is the shell's again
    Report("restored");
  });
  ASSERT_EQ(NextReport(), "ready colour");
  ASSERT_EQ(NextReport(), "restored");
  EXPECT_TRUE(Modes().c_lflag & ECHO);
  EXPECT_EQ(NextReport(), "removed");
  const std::string output = OutputUntil("no such marker");
  EXPECT_NE(output.find("BEFORE"), std::string::npos);
  EXPECT_EQ(output.find("AFTER"), std::string::npos);
}

TEST_F(TerminalPtyTest, SmallWindowGetsTheMessageUntilEnlarged) {
  Spawn([this](Terminal& terminal) {
    Screen screen;
    screen.Locate(12, 30);
    screen.Print("THE SCREEN");
    terminal.Show(screen);
    Report("shown");
    EchoKeys(terminal, [this](const std::string& line) { Report(line); });
  });
  ASSERT_EQ(NextReport(), "ready colour");
  ASSERT_EQ(NextReport(), "shown");

  // The window-change signal is sent before the resize returns, so it is
  // handled before the key that follows.
  winsize small{};
  small.ws_row = 20;
  small.ws_col = 60;
  ioctl(master_, TIOCSWINSZ, &small);
  const std::string before = OutputUntil("(now 60 x 20)");
  EXPECT_NE(before.find("THE SCREEN"), std::string::npos);
  const size_t message = before.find("KORVALE needs a terminal");
  ASSERT_NE(message, std::string::npos);
  EXPECT_EQ(before.find("THE SCREEN", message), std::string::npos);
  // A key typed under the message is thrown away. The second resize, still
  // too small, comes after the key: once its message is out, the key has
  // been read under the message.
  SendKeys("a");
  small.ws_col = 59;
  ioctl(master_, TIOCSWINSZ, &small);
  OutputUntil("(now 59 x 20)");

  winsize large{};
  large.ws_row = 25;
  large.ws_col = 80;
  ioctl(master_, TIOCSWINSZ, &large);
  SendKeys("q");
  EXPECT_EQ(NextReport(), "71 0");
  const std::string after = OutputUntil(kKeyRead);
  EXPECT_NE(after.find("THE SCREEN"), std::string::npos) << testing::PrintToString(after);  // drawn again
  EXPECT_EQ(NextReport(), "removed");
}

TEST_F(TerminalPtyTest, ExtraDescriptorWakesTheWait) {
  int link[2];
  ASSERT_EQ(pipe(link), 0);
  Spawn([this, &link](Terminal& terminal) {
    close(link[1]);
    terminal.SetExtraWakeFd(link[0]);
    Report("waiting");
    const bool key = terminal.WaitForKey(-1);
    char byte = 0;
    (void)!read(link[0], &byte, 1);
    Report(std::string(key ? "key " : "link ") + byte);
  });
  close(link[0]);
  ASSERT_EQ(NextReport(), "ready colour");
  ASSERT_EQ(NextReport(), "waiting");
  ASSERT_EQ(write(link[1], "L", 1), 1);
  EXPECT_EQ(NextReport(), "link L");
  EXPECT_EQ(NextReport(), "removed");
  close(link[1]);
}

TEST_F(TerminalPtyTest, TerminalWithoutColoursIsMonochrome) {
  Spawn([](Terminal&) {}, "vt100");
  EXPECT_EQ(NextReport(), "ready mono");
  EXPECT_EQ(NextReport(), "removed");
}

TEST_F(TerminalPtyTest, NoColorVariableMakesAColourTerminalMonochrome) {
  Spawn(
      [](Terminal& terminal) {
        Screen screen;
        screen.WriteCells(1, 1, "Y", MakeAttr(14, 1));
        terminal.Show(screen);
      },
      "xterm-256color", "1");
  EXPECT_EQ(NextReport(), "ready mono");
  EXPECT_EQ(NextReport(), "removed");
  const std::string output = OutputUntil("no such marker");
  EXPECT_NE(output.find('Y'), std::string::npos);
  EXPECT_FALSE(std::regex_search(output, std::regex("\x1b\\[(3|4|9)[0-7]m")));
}

TEST_F(TerminalPtyTest, EmptyNoColorKeepsTheColours) {
  Spawn([](Terminal&) {}, "xterm-256color", "");
  EXPECT_EQ(NextReport(), "ready colour");
  EXPECT_EQ(NextReport(), "removed");
}

TEST(TerminalTest, RefusesStreamsThatAreNotATerminal) {
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  Terminal terminal(fds[0], fds[1]);
  EXPECT_EQ(terminal.Install(), -1);
  EXPECT_FALSE(terminal.Error().empty());
  EXPECT_EQ(terminal.ReadKey(), "");
  EXPECT_FALSE(terminal.WaitForKey(0));
  EXPECT_EQ(terminal.Remove(), 0);
  close(fds[0]);
  close(fds[1]);
}

}  // namespace
}  // namespace korvale
