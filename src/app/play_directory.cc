#include "app/play_directory.h"

#include <cctype>
#include <filesystem>
#include <system_error>

#ifndef KORVALE_DATA_FROM_BIN
#define KORVALE_DATA_FROM_BIN "../share/korvale"
#endif

namespace korvale {
namespace {

namespace fs = std::filesystem;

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
  return !dealrec.empty() && fs::file_size(dealrec, ec) > 0 && !ec;
}

}  // namespace

PlaySite ChoosePlayDirectory(const std::string& start_dir, const std::string& data_dir,
                             const std::string& xdg_data_home, const std::string& home) {
  if (data_dir.empty() || HoldsDeals(start_dir) || !Find(start_dir, "DEVICES").empty()) {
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
  const fs::path play = base / "korvale";
  std::error_code ec;
  fs::create_directories(play, ec);
  if (ec) return {"", false, play.string() + ": " + ec.message()};
  if (HoldsDeals(play)) return {play.string(), false, ""};
  for (const char* name : kShippedFiles) {
    const fs::path from = Find(data_dir, name);
    if (from.empty()) continue;
    const fs::path temp = play / (std::string(name) + ".new");
    fs::copy_file(from, temp, fs::copy_options::overwrite_existing, ec);
    if (!ec) fs::permissions(temp, fs::perms::owner_read | fs::perms::owner_write,
                             fs::perm_options::add, ec);
    if (!ec) fs::rename(temp, play / name, ec);
    if (ec) {
      std::error_code ignored;
      fs::remove(temp, ignored);
      return {"", false, (play / name).string() + ": " + ec.message()};
    }
  }
  return {play.string(), true, ""};
}

std::string InstalledDataDir() {
  std::error_code ec;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (ec) return "";
  const fs::path data = (exe.parent_path() / KORVALE_DATA_FROM_BIN).lexically_normal();
  return HoldsDeals(data) ? data.string() : "";
}

}  // namespace korvale
