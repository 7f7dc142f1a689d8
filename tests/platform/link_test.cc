// The link backends on real host devices: a pseudo-terminal pair and
// loopback sockets; the option text; the modem-line waits.

#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include <gtest/gtest.h>

#include "platform/fakes/fake_link.h"
#include "platform/fault.h"
#include "platform/link_options.h"
#include "platform/link_port.h"
#include "platform/link_stream.h"
#include "platform/serial_link.h"
#include "platform/socket_link.h"
#include "platform/fault_code.h"

namespace korvale {
namespace {

using testing::CodeOf;

TEST(LinkOptionsTest, ReadsTheConventionalText) {
  // Worked parse: port 2, speed 9600, parity m upper-cased to M, 8 data bits and 2 stop bits. RS
  // sets rts_off, and CS, DS and CD give cts_ms, dsr_ms and cd_ms in milliseconds.
  auto o = ParseLinkOptions("COM2:9600,m,8,2,RS,CS500,DS600,CD700");
  ASSERT_TRUE(o);
  EXPECT_EQ(o->port, 2);
  EXPECT_EQ(o->speed, 9600);
  EXPECT_EQ(o->parity, 'M');
  EXPECT_EQ(o->data_bits, 8);
  EXPECT_EQ(o->stop_bits, 2);
  EXPECT_TRUE(o->rts_off);
  EXPECT_EQ(o->cts_ms, 500);
  EXPECT_EQ(o->dsr_ms, 600);
  EXPECT_EQ(o->cd_ms, 700);
  // DataMask keeps as many low bits as there are data bits: 0xFF for 8 and 0x7F for 7.
  EXPECT_EQ(o->DataMask(), 0xFF);
  auto d = ParseLinkOptions("COM1:300,E,7,1,RS,CS10000,DS10000,CD20000");
  ASSERT_TRUE(d);
  EXPECT_EQ(d->DataMask(), 0x7F);
  EXPECT_TRUE(PortCanTake(*d));
}

TEST(LinkOptionsTest, RefusesWhatIsNotOfTheForm) {
  // Each text breaks the form once: port 3, missing stop bits, a non-digit speed, parity Q,
  // unknown option ZZ, LPT1 instead of COM, and CS with no number.
  for (const char* text : {"COM3:300,E,7,1", "COM1:300,E,7", "COM1:3x0,E,7,1",
                           "COM1:300,Q,7,1", "COM1:300,E,7,1,ZZ", "LPT1:300,E,7,1",
                           "COM1:300,E,7,1,CS"}) {
    EXPECT_FALSE(ParseLinkOptions(text)) << text;
  }
  // Of the right form, but no port runs like this.
  for (const char* text : {"COM1:96,E,7,1", "COM1:0,E,7,1", "COM1:300,E,4,1",
                           "COM1:300,E,9,1", "COM1:300,E,7,3"}) {
    auto o = ParseLinkOptions(text);
    ASSERT_TRUE(o) << text;
    EXPECT_FALSE(PortCanTake(*o)) << text;
  }
}

TEST(ModemLinesTest, WaitsForTheLinesWithinTheTimeOut) {
  int reads = 0, slept = 0;
  auto sleep = [&](int ms) { slept += ms; };
  // CTS comes up at the fourth look.
  WaitForModemLines([&]() -> std::optional<int> { return ++reads >= 4 ? 0x20 : 0; },
                    0x20, 1000, sleep);
  // Worked count: four reads with three sleeps between them total 30 ms. In the next case the
  // sleeps add up to the full 100 ms timeout before the fault is raised.
  EXPECT_EQ(reads, 4);
  EXPECT_EQ(slept, 30);
  // It never does.
  slept = 0;
  EXPECT_EQ(CodeOf([&] { WaitForModemLines([] { return std::optional<int>(0); }, 0x20, 100, sleep); }),
            fault::kDeviceTimeout);
  EXPECT_EQ(slept, 100);
  // No modem lines at all count as present.
  EXPECT_EQ(CodeOf([&] { WaitForModemLines([] { return std::optional<int>(); }, 0x20, 100, sleep); }), 0);
}

// A pseudo-terminal pair: the program opens the slave as its serial
// device, the test is the partner at the master.
class PtyPair {
 public:
  // slave_ stays empty if opening, granting or unlocking the master fails.
  PtyPair() {
    master_ = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (master_ >= 0 && ::grantpt(master_) == 0 && ::unlockpt(master_) == 0) {
      slave_ = ::ptsname(master_);
    }
  }
  ~PtyPair() { CloseMaster(); }
  const std::string& slave() const { return slave_; }
  void Send(const std::string& bytes) { ASSERT_EQ(::write(master_, bytes.data(), bytes.size()), ssize_t(bytes.size())); }
  // Gathers up to count bytes from the master, waiting at most 5 s for each piece. It returns what
  // it has when a wait runs out or a read ends.
  std::string Receive(size_t count) {
    std::string bytes;
    while (bytes.size() < count) {
      pollfd in{master_, POLLIN, 0};
      if (::poll(&in, 1, 5000) <= 0) break;
      char buffer[256];
      ssize_t n = ::read(master_, buffer, std::min(sizeof buffer, count - bytes.size()));
      if (n <= 0) break;
      bytes.append(buffer, static_cast<size_t>(n));
    }
    return bytes;
  }
  // Resetting master_ to -1 makes a second call do nothing, as when the destructor follows a
  // test's own close.
  void CloseMaster() {
    if (master_ >= 0) ::close(master_);
    master_ = -1;
  }

 private:
  int master_ = -1;
  std::string slave_;
};

// Waits in poll, as the keyboard wait does, until the link has bytes.
size_t WaitForBytes(Link& link, size_t count) {
  // Waits at most 100 times for 50 ms, about 5 s in all, then returns the waiting count, which may
  // be below count.
  for (int i = 0; i < 100 && link.Waiting() < count; ++i) {
    pollfd in{link.WakeFd(), POLLIN, 0};
    ::poll(&in, 1, 50);
  }
  return link.Waiting();
}

LinkOptions Options(const char* text) { return *ParseLinkOptions(text); }

TEST(SerialLinkTest, BytesCrossAPseudoTerminalBothWaysWithSevenDataBits) {
  PtyPair pty;
  ASSERT_FALSE(pty.slave().empty());
  auto link = OpenSerialLink(pty.slave(), Options("COM1:300,E,7,1,RS,CS10000,DS10000,CD20000"));
  link->Write("\"1 HW\"\r\n\xE9");
  // Worked byte: with 7 data bits, 0xE9 loses its top bit and arrives as 0x69, 'i'. Inbound, 0xC1
  // likewise becomes 'A', 0x41. Nine text bytes plus that one make the 10 waited for.
  EXPECT_EQ(pty.Receive(9), "\"1 HW\"\r\ni");  // 0xE9 without its top bit
  pty.Send("\"PassE\"\r\n\xC1");
  EXPECT_EQ(WaitForBytes(*link, 10), 10u);
  // Peek leaves the bytes in place, so the Read after it returns the same four.
  EXPECT_EQ(link->Peek(4), "\"Pas");
  EXPECT_EQ(link->Read(4), "\"Pas");
  EXPECT_EQ(link->Read(100), "sE\"\r\nA");
  EXPECT_EQ(link->Waiting(), 0u);
}

TEST(SerialLinkTest, EightDataBitsKeepEveryByte) {
  PtyPair pty;
  auto link = OpenSerialLink(pty.slave(), Options("COM1:9600,N,8,1"));
  pty.Send("\xE9\x01");
  ASSERT_EQ(WaitForBytes(*link, 2), 2u);
  EXPECT_EQ(link->Read(2), "\xE9\x01");
}

TEST(SerialLinkTest, APartnerThatGoesIsSeenAfterWhatItSent) {
  PtyPair pty;
  auto link = OpenSerialLink(pty.slave(), Options("COM1:300,E,7,1"));
  pty.Send("\"QUIT\"\r\n");
  ASSERT_EQ(WaitForBytes(*link, 8), 8u);
  pty.CloseMaster();
  // Bytes held before the partner left are still read. Only then do Waiting and Write raise
  // kDeviceFault.
  EXPECT_EQ(link->Read(100), "\"QUIT\"\r\n");
  EXPECT_EQ(CodeOf([&] { link->Waiting(); }), fault::kDeviceFault);
  EXPECT_EQ(CodeOf([&] { link->Write("x"); }), fault::kDeviceFault);
}

TEST(SerialLinkTest, DevicesThatCannotBeUsed) {
  PtyPair pty;
  // Options that parse but that no port can take fail at open with kDeviceFault. A missing device
  // path, or /dev/null, fails with kDeviceUnavailable.
  EXPECT_EQ(CodeOf([&] { OpenSerialLink(pty.slave(), Options("COM1:300,E,4,1")); }),
            fault::kDeviceFault);
  EXPECT_EQ(CodeOf([&] { OpenSerialLink(pty.slave(), Options("COM1:96,E,7,1")); }),
            fault::kDeviceFault);
  EXPECT_EQ(CodeOf([] { OpenSerialLink("/nonexistent/ttyS9", Options("COM1:300,E,7,1")); }),
            fault::kDeviceUnavailable);
  EXPECT_EQ(CodeOf([] { OpenSerialLink("/dev/null", Options("COM1:300,E,7,1")); }),
            fault::kDeviceUnavailable);
}

TEST(SerialLinkTest, AFloodIsHeldOnlyUpToItsLimit) {
  PtyPair pty;
  auto link = OpenSerialLink(pty.slave(), Options("COM1:300,N,8,1"));
  // More than the link holds, written as the pseudo-terminal takes it.
  const std::string flood(StreamLink::kHeldLimit * 2, 'x');
  size_t sent = 0;
  while (sent < flood.size()) {
    const size_t piece = std::min<size_t>(1024, flood.size() - sent);
    pty.Send(flood.substr(sent, piece));
    sent += piece;
    if (link->Waiting() >= StreamLink::kHeldLimit) break;
  }
  EXPECT_LE(link->Waiting(), StreamLink::kHeldLimit);
  size_t total = 0;
  while (total < sent && WaitForBytes(*link, 1) > 0) total += link->Read(5000).size();
  EXPECT_EQ(total, sent);
}

TEST(SocketLinkTest, ACallerAndAListenerOnTheLoopback) {
  // A free port: bind to 0 and read which one was given.
  int probe = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(::bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  socklen_t length = sizeof address;
  ::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
  const std::string port = std::to_string(ntohs(address.sin_port));
  ::close(probe);

  // The two constructor strings set the devices of COM1 and COM2. The caller dials through COM1,
  // and the listener waits on COM2.
  HostLinkPort caller("tcp:127.0.0.1:" + port, "");
  HostLinkPort listener("", "listen:" + port);
  // The caller starts first and keeps calling until the listener is there.
  std::unique_ptr<Link> a, b;
  // The child starts listening after 300 ms and exits with 0 on the expected text, 1 on other text
  // and 2 on any exception. _exit skips the destructors and exit handlers copied from the parent.
  int child = ::fork();
  if (child == 0) {
    ::usleep(300000);
    try {
      auto l = listener.Open("COM2:300,E,7,1,RS,CS10000,DS10000,CD5000");
      l->Write("\"PassE\"\r\n");
      for (int i = 0; i < 100 && WaitForBytes(*l, 1) == 0; ++i) {}
      std::string got = l->Read(100);
      ::_exit(got == "\"1 HW\"\r\ni" ? 0 : 1);
    } catch (...) {
      ::_exit(2);
    }
  }
  a = caller.Open("COM1:300,E,7,1,RS,CS5000,DS10000,CD20000");
  ASSERT_EQ(WaitForBytes(*a, 9), 9u);
  EXPECT_EQ(a->Read(100), "\"PassE\"\r\n");
  a->Write("\"1 HW\"\r\n\xE9");
  int status = -1;
  ::waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  // The listener has gone: what it sent was read, and now the link is lost.
  EXPECT_EQ(CodeOf([&] { WaitForBytes(*a, 1); a->Waiting(); }), fault::kDeviceFault);
}

TEST(SocketLinkTest, NobodyAnswersWithinTheWaits) {
  // Port 1 on the loopback: nobody listens there.
  EXPECT_EQ(CodeOf([] { CallPartner("127.0.0.1:1", Options("COM1:300,E,7,1,RS,CS300")); }),
            fault::kDeviceTimeout);
  // A listen address of 0, a port followed by x, and a host in the reserved .invalid domain all
  // fail at once with kDeviceUnavailable, not a timeout.
  EXPECT_EQ(CodeOf([] { ListenForPartner("0", Options("COM1:300,E,7,1,RS,CD200")); }),
            fault::kDeviceUnavailable);  // port 0 is not a port
  EXPECT_EQ(CodeOf([] { ListenForPartner("127.0.0.1:0x", Options("COM1:300,E,7,1")); }),
            fault::kDeviceUnavailable);
  EXPECT_EQ(CodeOf([] { CallPartner("no-such-host.invalid:5000", Options("COM1:300,E,7,1")); }),
            fault::kDeviceUnavailable);
}

TEST(SocketLinkTest, AListenerGivesUpAfterTheCarrierWait) {
  int probe = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ::bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address);
  socklen_t length = sizeof address;
  ::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
  const std::string port = std::to_string(ntohs(address.sin_port));
  ::close(probe);
  // The port is free but nobody calls, so the listener gives up after its 200 ms carrier wait.
  EXPECT_EQ(CodeOf([&] { ListenForPartner(port, Options("COM1:300,E,7,1,RS,CD200")); }),
            fault::kDeviceTimeout);
}

TEST(HostLinkPortTest, ChoosesTheDeviceOfTheAdapter) {
  HostLinkPort unmapped("", "");
  // With no mapping, COMn resolves to /dev/ttySn-1, so COM1 is ttyS0 and COM2 is ttyS1.
  EXPECT_EQ(unmapped.DeviceFor(1), "/dev/ttyS0");
  EXPECT_EQ(unmapped.DeviceFor(2), "/dev/ttyS1");
  PtyPair pty;
  HostLinkPort mapped("/nonexistent/ttyS9", pty.slave());
  EXPECT_EQ(CodeOf([&] { mapped.Open("COM1:300,E,7,1"); }), fault::kDeviceUnavailable);
  EXPECT_EQ(CodeOf([&] { mapped.Open("COM2:300,E,7,1"); }), 0);
  // Options are checked before the device is reached. The network COM1 below, where nobody
  // answers, therefore fails for 4 data bits with kDeviceFault rather than a timeout.
  EXPECT_EQ(CodeOf([&] { mapped.Open("COM2:300,E,4,1"); }), fault::kDeviceFault);
  HostLinkPort network("tcp:127.0.0.1:1", "");
  EXPECT_EQ(CodeOf([&] { network.Open("COM1:300,E,4,1,RS,CS100"); }), fault::kDeviceFault);
}

TEST(FakeLinkTest, ThePartnerEndSeesWhatTheProgramSent) {
  FakeLinkPort port;
  // The failed open is still recorded in Opened, which is why two opens are counted.
  port.FailNextOpens({fault::kDeviceTimeout});
  EXPECT_EQ(CodeOf([&] { port.Open("COM1:300,E,7,1"); }), fault::kDeviceTimeout);
  auto link = port.Open("COM1:300,E,7,1");
  EXPECT_EQ(port.Opened().size(), 2u);
  EXPECT_TRUE(port.ProgramEndOpen());
  link->Write("\"1 HW\"\r\n\xE9");
  // The fake applies the 7-bit data mask as well, so 0xE9 reaches the partner as 'i'.
  EXPECT_EQ(port.Received(), "\"1 HW\"\r\ni");
  port.Send("ab");
  port.HangUp();
  // After HangUp, the two bytes sent first are still waiting and readable, and only then does the
  // link fault. Resetting the link closes the program end.
  EXPECT_EQ(link->Waiting(), 2u);
  EXPECT_EQ(link->Read(5), "ab");
  EXPECT_EQ(CodeOf([&] { link->Waiting(); }), fault::kDeviceFault);
  link.reset();
  EXPECT_FALSE(port.ProgramEndOpen());
}

}  // namespace
}  // namespace korvale
