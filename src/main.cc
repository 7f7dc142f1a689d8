// KORVALE: the bidding tutor, on the process's terminal, with the directory
// it was started in as its current directory (an installed copy started
// where there are no deal files plays in the user's own play directory).

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/command_line.h"
#include "app/play_directory.h"
#include "platform/clock.h"
#include "platform/host_disk.h"
#include "platform/printer_host.h"
#include "platform/link_port.h"
#include "platform/screen.h"
#include "platform/terminal/terminal.h"

namespace {

// The current directory, however long: getcwd() allocates what it needs.
std::string CurrentDirectory() {
  char* path = getcwd(nullptr, 0);
  if (path == nullptr) return "";
  std::string directory(path);
  std::free(path);
  return directory;
}

// Said once the terminal is the user's again, so that nothing is lost under
// the full screen.
void PrintWarnings(const korvale::HostDisk& disk) {
  for (const std::string& line : disk.Warnings()) {
    std::fprintf(stderr, "korvale: %s\n", line.c_str());
  }
}

// The installed themes, one a line: the name, then its description. Only
// an installed copy has themes; a source tree plays them with
// scripts/play.sh.
int ListThemes() {
  using namespace korvale;
  const std::vector<ThemeInfo> themes = InstalledThemes(InstalledDataDir());
  if (themes.empty()) {
    std::fputs("korvale: no themes are installed with this copy "
               "(in a source tree, bash scripts/play.sh NAME plays data/themes/NAME)\n",
               stderr);
    return 1;
  }
  std::size_t width = 0;
  for (const auto& theme : themes) width = std::max(width, theme.name.size());
  for (const auto& theme : themes) {
    if (theme.description.empty()) {
      std::printf("%s\n", theme.name.c_str());
    } else {
      std::printf("%-*s  %s\n", static_cast<int>(width), theme.name.c_str(),
                  theme.description.c_str());
    }
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace korvale;
  const CommandLine command = ReadCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  switch (command.invocation) {
    case Invocation::kHelp: std::fputs(UsageText(), stdout); return 0;
    case Invocation::kVersion: std::fputs(VersionText().c_str(), stdout); return 0;
    case Invocation::kListThemes: return ListThemes();
    case Invocation::kUsageError:
      std::fprintf(stderr, "korvale: %s\nTry korvale --help.\n", command.error.c_str());
      return 2;
    case Invocation::kPlay: break;
  }
  const std::string current = CurrentDirectory();
  if (current.empty()) {
    std::perror("korvale: cannot read the current directory");
    return 1;
  }
  auto env = [](const char* name) {
    const char* value = std::getenv(name);
    return std::string(value ? value : "");
  };
  const PlaySite site =
      ChoosePlayDirectory(current, InstalledDataDir(), env("XDG_DATA_HOME"), env("HOME"),
                          command.theme);
  if (site.unknown_theme) {
    std::fprintf(stderr, "korvale: %s\n", site.error.c_str());
    return 2;
  }
  if (site.directory.empty()) {
    std::fprintf(stderr, "korvale: cannot prepare the play directory: %s\n",
                 site.error.c_str());
    return 1;
  }
  if (site.directory != current && chdir(site.directory.c_str()) != 0) {
    std::perror(("korvale: " + site.directory).c_str());
    return 1;
  }
  HostDisk disk{site.directory};
  Terminal terminal;
  if (terminal.Install() != 0) {
    std::fprintf(stderr, "korvale: %s\n", terminal.Error().c_str());
    PrintWarnings(disk);
    return 1;
  }
  try {
    SystemClock clock;
    Screen screen;
    HostPrinter printer(disk);
    KorvaleHooks hooks;
    Program program(Devices{screen, terminal, terminal, clock, disk, &printer}, hooks);
    HostLinkPort link_port(disk.DeviceSetting("COM1"), disk.DeviceSetting("COM2"));
    program.link_port = &link_port;
    RunKorvale(program);
  } catch (const std::exception& error) {
    Terminal::Restore();
    std::fprintf(stderr, "korvale: fatal error: %s\n", error.what());
    PrintWarnings(disk);
    return 1;
  }
  terminal.Remove();
  PrintWarnings(disk);
  // Ended by SIGHUP or SIGTERM (after saving): say so, as the shell expects.
  if (const int signal = Terminal::EndSignal()) return 128 + signal;
  return 0;
}
