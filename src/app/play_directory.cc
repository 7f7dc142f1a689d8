/*
 * Decides which directory the program plays in and fills it on first use. ChoosePlayDirectory
 * checks a requested theme, keeps the start directory when it already holds deals or a DEVICES
 * file, and otherwise builds a per-user directory under XDG_DATA_HOME or HOME, which Prepare fills
 * from the installed library. Files are found by case-insensitive name, and a directory counts as
 * a library only when its DEALREC is non-empty. InstalledDataDir finds the installed data from the
 * executable's own path; InstalledThemes lists the theme libraries there with their descriptions.
 */
#include "app/play_directory.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <utility>

#ifndef KORVALE_DATA_FROM_BIN
// Taken relative to the executable's directory, so an executable in /usr/bin resolves to
// /usr/share/korvale once normalised.
#define KORVALE_DATA_FROM_BIN "../share/korvale"
#endif

namespace korvale {
namespace {

namespace fs = std::filesystem;

// Bytes are cast to unsigned char before toupper, since a negative char value is not a valid
// argument to it.
bool SameName(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (std::toupper(static_cast<unsigned char>(a[i])) !=
        std::toupper(static_cast<unsigned char>(b[i]))) {
      return false;
    }
  }
  return true;
}

// The file named `name` in `dir`, matched without regard to case as the
// program matches names; "" when there is none.
fs::path Find(const fs::path& dir, const std::string& name) {
  std::error_code ec;
  // With the error_code overload, a missing or unreadable directory gives an empty iteration and
  // so an empty path instead of an exception.
  for (const auto& entry : fs::directory_iterator(dir, ec)) {
    if (SameName(entry.path().filename().string(), name) && entry.is_regular_file(ec)) {
      return entry.path();
    }
  }
  return {};
}

bool HoldsDeals(const fs::path& dir) {
  const fs::path dealrec = Find(dir, "DEALREC");
  std::error_code ec;
  // ec is tested as well, because on failure file_size returns uintmax_t(-1), which would pass the
  // size test.
  return !dealrec.empty() && fs::file_size(dealrec, ec) > 0 && !ec;
}

// Copies the library in `from` (and the help file from `help_from`) into
// `play`, each file under a temporary name first, so that a copy cut short
// never looks complete.
PlaySite Prepare(const fs::path& play, const fs::path& from, const fs::path& help_from) {
  std::error_code ec;
  fs::create_directories(play, ec);
  if (ec) return {"", false, play.string() + ": " + ec.message()};
  // A directory that already holds deals is used as it is, with prepared false, so a library
  // copied earlier and the games played since are not overwritten.
  if (HoldsDeals(play)) return {play.string(), false, ""};
  for (const char* name : kShippedFiles) {
    // For a theme, from is the theme's own library while help_from is the main data directory, so
    // the help file always comes from the latter.
    const fs::path source = Find(std::string(name) == "VOVOZOZI.LST" ? help_from : from, name);
    // A shipped file absent from the source is skipped; only a failed copy, permission change or
    // rename stops the preparation.
    if (source.empty()) continue;
    const fs::path temp = play / (std::string(name) + ".new");
    fs::copy_file(source, temp, fs::copy_options::overwrite_existing, ec);
    // Owner read and write are added to whatever mode the copy got, so the user can read and
    // rewrite the copied files.
    if (!ec) fs::permissions(temp, fs::perms::owner_read | fs::perms::owner_write,
                             fs::perm_options::add, ec);
    // Each name appears only after a whole copy, so HoldsDeals stays false until the final DEALREC
    // rename succeeds.
    if (!ec) fs::rename(temp, play / name, ec);
    if (ec) {
      std::error_code ignored;
      fs::remove(temp, ignored);
      return {"", false, (play / name).string() + ": " + ec.message()};
    }
  }
  return {play.string(), true, ""};
}

}  // namespace

PlaySite ChoosePlayDirectory(const std::string& start_dir, const std::string& data_dir,
                             const std::string& xdg_data_home, const std::string& home,
                             const std::string& theme) {
  // An unknown theme is refused before any directory is created, and also when this copy is not
  // installed at all.
  if (!theme.empty() && (data_dir.empty() || !HoldsDeals(fs::path(data_dir) / "themes" / theme))) {
    PlaySite refused{"", false, "no theme \"" + theme + "\"; korvale --themes lists them"};
    refused.unknown_theme = true;
    return refused;
  }
  // Without a theme, the start directory is kept when the copy is not installed, already holds
  // deals, or has a DEVICES file mapping the drives.
  if (theme.empty() &&
      (data_dir.empty() || HoldsDeals(start_dir) || !Find(start_dir, "DEVICES").empty())) {
    return {start_dir, false, ""};
  }
  fs::path base;
  // An XDG_DATA_HOME that is not absolute is to be ignored.
  if (!xdg_data_home.empty() && xdg_data_home[0] == '/') {
    base = xdg_data_home;
  } else if (!home.empty()) {
    base = fs::path(home) / ".local" / "share";
  } else {
    return {"", false, "neither HOME nor XDG_DATA_HOME is set"};
  }
  if (theme.empty()) return Prepare(base / "korvale", data_dir, data_dir);
  return Prepare(base / "korvale" / "themes" / theme, fs::path(data_dir) / "themes" / theme,
                 data_dir);
}

std::vector<ThemeInfo> InstalledThemes(const std::string& data_dir) {
  std::vector<ThemeInfo> themes;
  if (data_dir.empty()) return themes;
  const fs::path dir = fs::path(data_dir) / "themes";
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(dir, ec)) {
    // Entries that are not directories, or hold no non-empty DEALREC, are not listed as themes.
    if (!entry.is_directory(ec) || !HoldsDeals(entry.path())) continue;
    ThemeInfo theme{entry.path().filename().string(), ""};
    // The description file lies beside the theme directory as themes/NAME.theme; when it is
    // missing, the loop reads nothing and the description stays empty.
    std::ifstream file(dir / (theme.name + ".theme"));
    for (std::string line; std::getline(file, line);) {
      const std::size_t hash = line.find_first_not_of(" \t");
      // Only comment lines count: a "#" after optional blanks. For example, "# Slam bidding: hands
      // where" yields "Slam bidding".
      if (hash == std::string::npos || line[hash] != '#') continue;
      const std::size_t start = line.find_first_not_of("# \t", hash);
      std::string text = start == std::string::npos ? "" : line.substr(start);
      if (const std::size_t colon = text.find(": "); colon != std::string::npos) {
        text.erase(colon);
      }
      while (!text.empty() && (text.back() == ' ' || text.back() == '\r')) text.pop_back();
      if (!text.empty()) {
        theme.description = text;
        break;
      }
    }
    themes.push_back(std::move(theme));
  }
  // Sorted by name because the directory iteration order is unspecified.
  std::sort(themes.begin(), themes.end(),
            [](const ThemeInfo& a, const ThemeInfo& b) { return a.name < b.name; });
  return themes;
}

std::string InstalledDataDir() {
  std::error_code ec;
  // /proc/self/exe is the Linux link to the running executable; where it cannot be read, the copy
  // is treated as not installed.
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (ec) return "";
  const fs::path data = (exe.parent_path() / KORVALE_DATA_FROM_BIN).lexically_normal();
  return HoldsDeals(data) ? data.string() : "";
}

}  // namespace korvale
