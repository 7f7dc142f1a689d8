// Two copies of the program joined by a link, each in a pseudo-terminal of
// its own (80 x 25, as a user's terminal): how long a call takes from the
// Enter that confirms it at one keyboard to the end of the screen update
// that shows it on the partner's terminal, and how much processor time a
// copy uses while it waits for its partner's call and on the message board.
//
//   remote_latency_bench KORVALE pty|tcp [PORT]
//
// pty: socat joins two pseudo-terminals, COM1 of each copy; tcp: the West
// copy listens on the loopback address and the East copy calls it. The
// auction is one deal of 18 bids, West and East in turn (North and South
// pass), and then both are on the message board. Prints every latency, the
// median and the slowest, and the CPU figures from /proc.

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

[[noreturn]] void Die(const std::string& why) {
  std::fprintf(stderr, "remote_latency_bench: %s\n", why.c_str());
  std::exit(1);
}

void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// The e2e library: West deals, nobody vulnerable, no scripted call.
void MakeDir(const std::string& dir, const std::string& com1) {
  std::filesystem::create_directories(dir);
  std::string deals, awards, misc, comment;
  for (int i = 0; i < 5; ++i) {
    deals += "NW    AKQJXT98X765X432XT98XAKQJXAKQXAKQ";
    awards += "4S  10GAME05PART02PASS00" + std::string(36, ' ');
  }
  for (int band = 1; band <= 12; ++band) {
    misc += "\"BAND " + std::to_string(band) + "\"," + std::to_string(band) + ",\"1.0\"\r\n";
    std::string line = "COMMENT " + std::to_string(band);
    comment += line + std::string(165 - line.size(), ' ');
  }
  WriteFile(dir + "/DEALREC", deals);
  WriteFile(dir + "/AWARDS", awards);
  WriteFile(dir + "/MISCDATA", misc);
  WriteFile(dir + "/COMMENT", comment);
  WriteFile(dir + "/DEVICES", "COM1=" + com1 + "\n");
}

struct Copy {
  pid_t pid = -1;
  int fd = -1;        // the master side of its terminal
  std::string seen;   // output since the last Forget()

  void Start(const std::string& korvale, const std::string& dir) {
    winsize size{25, 80, 0, 0};
    pid = forkpty(&fd, nullptr, nullptr, &size);
    if (pid < 0) Die("forkpty failed");
    if (pid == 0) {
      if (chdir(dir.c_str()) != 0) _exit(126);
      setenv("TERM", "xterm-256color", 1);
      execl(korvale.c_str(), korvale.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
  }
  // Reads what is there; true when something came.
  bool Drain() {
    bool got = false;
    char buffer[65536];
    for (;;) {
      ssize_t n = read(fd, buffer, sizeof buffer);
      if (n <= 0) return got;
      seen.append(buffer, static_cast<size_t>(n));
      got = true;
    }
  }
  void Forget() { seen.clear(); }
  void Type(const std::string& keys) {
    if (write(fd, keys.data(), keys.size()) != static_cast<ssize_t>(keys.size())) Die("write");
  }
  // Waits (up to 30 s) until the output holds the text.
  void WaitFor(const std::string& text) {
    const auto end = Clock::now() + std::chrono::seconds(30);
    while (seen.find(text) == std::string::npos) {
      if (Clock::now() > end) Die("never saw: " + text);
      pollfd in{fd, POLLIN, 0};
      poll(&in, 1, 100);
      Drain();
    }
  }
  // Waits for output, then for 30 ms of quiet; returns when its last byte
  // came.
  Clock::time_point WaitForUpdate() {
    pollfd in{fd, POLLIN, 0};
    if (poll(&in, 1, 10000) <= 0) Die("no screen update");
    Drain();
    Clock::time_point last = Clock::now();
    while (poll(&in, 1, 30) > 0) {
      if (Drain()) last = Clock::now();
    }
    return last;
  }
  double CpuSeconds() const {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), {});
    size_t close = text.rfind(')');
    std::vector<std::string> fields;
    std::string field;
    for (size_t i = close + 2; i < text.size(); ++i) {
      if (text[i] == ' ') {
        fields.push_back(field);
        field.clear();
      } else {
        field += text[i];
      }
    }
    // Fields after the name start at state (3): utime is 14, stime 15.
    const double ticks = std::stod(fields.at(11)) + std::stod(fields.at(12));
    return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
  }
  void Stop() {
    if (pid > 0) kill(pid, SIGKILL);
    if (pid > 0) waitpid(pid, nullptr, 0);
    if (fd >= 0) close(fd);
  }
};

void SetUp(Copy& c, char seat, const std::string& partner) {
  // A key typed on the title screen is kept and ends the credits at once.
  c.WaitFor("P R E S E N T S");
  c.Type("\r");
  c.WaitFor("TO EXIT");
  c.Type("e");
  c.WaitFor("DESIRED FILE");
  c.Type("party\r");
  c.WaitFor("DIRECTION");
  c.Type(std::string(1, seat));
  c.WaitFor("NAME OF YOUR PARTNER");
  c.Type(partner + "\r");
  c.WaitFor("CHANGES");
  c.Type("n");
  c.WaitFor("DEFAULTS");
  c.Type("n");
}

double IdleCpu(Copy& c, int seconds) {
  const double before = c.CpuSeconds();
  std::this_thread::sleep_for(std::chrono::seconds(seconds));
  return c.CpuSeconds() - before;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) Die("usage: remote_latency_bench KORVALE pty|tcp [PORT]");
  const std::string korvale = std::filesystem::absolute(argv[1]).string();
  const std::string mode = argv[2];
  const std::string port = argc > 3 ? argv[3] : "27411";
  char pattern[] = "/tmp/korvale-remote-bench-XXXXXX";
  if (!mkdtemp(pattern)) Die("mkdtemp");
  const std::string work = pattern;

  pid_t socat = -1;
  std::string west_com1, east_com1;
  if (mode == "pty") {
    socat = fork();
    if (socat == 0) {
      execlp("socat", "socat", ("pty,rawer,link=" + work + "/ttyA").c_str(),
             ("pty,rawer,link=" + work + "/ttyB").c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
    for (int i = 0; i < 100 && !std::filesystem::exists(work + "/ttyB"); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    west_com1 = work + "/ttyA";
    east_com1 = work + "/ttyB";
  } else {
    west_com1 = "listen:" + port;
    east_com1 = "tcp:127.0.0.1:" + port;
  }
  MakeDir(work + "/west", west_com1);
  MakeDir(work + "/east", east_com1);

  Copy west, east;
  west.Start(korvale, work + "/west");
  east.Start(korvale, work + "/east");
  SetUp(west, 'w', "bob");
  SetUp(east, 'e', "ann");
  west.WaitFor("STARTING DEAL");
  west.Type("\r");
  east.WaitFor("STARTING DEAL");
  east.Type("\r");
  west.WaitFor("DEALS/CYCLE");
  east.WaitFor("DEALS/CYCLE");
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  west.Drain();
  east.Drain();

  // East waits for West's first call.
  const double wait_cpu = IdleCpu(east, 10);

  // 18 bids: 1 C by West, 1 D by East, ... each a step higher.
  const char* strains = "cdhsn";
  std::vector<double> latencies;
  for (int k = 0; k < 18; ++k) {
    Copy& caller = k % 2 == 0 ? west : east;
    Copy& partner = k % 2 == 0 ? east : west;
    const int level = 1 + k / 5;
    const char strain = strains[k % 5];
    caller.Type(std::to_string(level) + std::string(1, strain));
    caller.WaitForUpdate();
    partner.Drain();
    const auto sent = Clock::now();
    caller.Type("\r");
    const auto drawn = partner.WaitForUpdate();
    latencies.push_back(Ms(drawn - sent));
    caller.Drain();
  }
  // The auction has run past its last cell: both are on the message board.
  west.WaitFor("MESSAGE BOARD ACTIVE");
  east.WaitFor("MESSAGE BOARD ACTIVE");
  const double board_before_w = west.CpuSeconds(), board_before_e = east.CpuSeconds();
  std::this_thread::sleep_for(std::chrono::seconds(10));
  const double board_cpu_w = west.CpuSeconds() - board_before_w;
  const double board_cpu_e = east.CpuSeconds() - board_before_e;

  west.Stop();
  east.Stop();
  if (socat > 0) {
    kill(socat, SIGTERM);
    waitpid(socat, nullptr, 0);
  }
  std::filesystem::remove_all(work);

  std::printf("link: %s\ncall latencies (ms), Enter to the partner's screen drawn:", mode.c_str());
  for (double ms : latencies) std::printf(" %.2f", ms);
  std::vector<double> sorted = latencies;
  std::sort(sorted.begin(), sorted.end());
  std::printf("\nmedian %.2f ms, slowest %.2f ms (%zu calls; each to the last byte of the\n"
              "partner's screen update)\n",
              sorted[sorted.size() / 2], sorted.back(), sorted.size());
  std::printf("CPU while waiting 10 s for the partner's call: %.3f s\n", wait_cpu);
  std::printf("CPU on the message board for 10 s: West %.3f s, East %.3f s\n", board_cpu_w,
              board_cpu_e);
  return 0;
}
