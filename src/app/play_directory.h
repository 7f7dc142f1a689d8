#pragma once
// Where KORVALE plays. Started in a directory that holds its deal files (or
// a DEVICES file that says where they are), it plays there, as it always
// has. An installed copy started anywhere else plays in the user's own play
// directory ($XDG_DATA_HOME/korvale, by default ~/.local/share/korvale),
// which is prepared on first use with a copy of the shipped library; the
// game files and saved positions then stay there between runs.

#include <string>

namespace korvale {

struct PlaySite {
  std::string directory;  // where to play; "" on failure
  bool prepared = false;  // the library was copied there just now
  std::string error;      // why no directory could be had
};

// The data files an installed copy ships, copied in this order; DEALREC comes
// last, so that a copy cut short is made again on the next start.
inline constexpr const char* kShippedFiles[] = {
    "AWARDS", "MISCDATA", "COMMENT", "LIBRARY.PBN", "VOVOZOZI.LST", "DEALREC"};

// Chooses (and prepares) the play directory. `data_dir` is the installed
// data directory ("" when this copy is not installed); `xdg_data_home` and
// `home` are the environment's values ("" when unset).
PlaySite ChoosePlayDirectory(const std::string& start_dir, const std::string& data_dir,
                             const std::string& xdg_data_home, const std::string& home);

// The data directory of an installed copy, found from the executable's own
// place (bin/../share/korvale), or "" when it holds no deal library.
std::string InstalledDataDir();

}  // namespace korvale
