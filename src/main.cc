// KORVALE: the bidding tutor, on the process's terminal, with the directory
// it was started in as its current directory.

#include <unistd.h>

#include <cstdio>
#include <exception>
#include <string>

#include "app/app.h"
#include "platform/clock.h"
#include "platform/host_disk.h"
#include "platform/screen.h"
#include "platform/terminal/terminal.h"

int main() {
  using namespace korvale;
  char buffer[4096];
  if (getcwd(buffer, sizeof buffer) == nullptr) {
    std::perror("korvale: cannot read the current directory");
    return 1;
  }
  Terminal terminal;
  if (terminal.Install() != 0) {
    std::fprintf(stderr, "korvale: %s\n", terminal.Error().c_str());
    return 1;
  }
  try {
    HostDisk disk{std::string(buffer)};
    SystemClock clock;
    Screen screen;
    Program program(Devices{screen, terminal, terminal, clock, disk});
    RunKorvale(program);
  } catch (const std::exception& error) {
    Terminal::Restore();
    std::fprintf(stderr, "korvale: fatal error: %s\n", error.what());
    return 1;
  }
  terminal.Remove();
  return 0;
}
