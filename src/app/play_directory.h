#pragma once
// Where KORVALE plays. Started in a directory that holds its deal files (or
// a DEVICES file that says where they are), it plays there, as it always
// has. An installed copy started anywhere else plays in the user's own play
// directory ($XDG_DATA_HOME/korvale, by default ~/.local/share/korvale),
// which is prepared on first use with a copy of the shipped library; the
// game files and saved positions then stay there between runs. A theme
// plays in a directory of its own below that one, themes/NAME, prepared the
// same way from the installed theme's library.

#include <string>
#include <vector>

namespace korvale {

struct PlaySite {
  std::string directory;  // where to play; "" on failure
  bool prepared = false;  // the library was copied there just now
  std::string error;      // why no directory could be had
  bool unknown_theme = false;  // the error is a theme that is not installed
};

// The data files an installed copy ships, copied in this order; DEALREC comes
// last, so that a copy cut short is made again on the next start.
inline constexpr const char* kShippedFiles[] = {
    "AWARDS", "MISCDATA", "COMMENT", "LIBRARY.PBN", "VOVOZOZI.LST", "DEALREC"};

// Chooses (and prepares) the play directory. `data_dir` is the installed
// data directory ("" when this copy is not installed); `xdg_data_home` and
// `home` are the environment's values ("" when unset). A `theme` (a plain
// name, as the command line admits) is played in its own directory
// wherever the program starts; one that is not installed under
// `data_dir`/themes is refused with `unknown_theme` set.
PlaySite ChoosePlayDirectory(const std::string& start_dir, const std::string& data_dir,
                             const std::string& xdg_data_home, const std::string& home,
                             const std::string& theme = "");

struct ThemeInfo {
  std::string name;
  std::string description;  // "" when the theme has no description
};

// The themes installed under `data_dir`/themes: each directory that holds a
// deal library, by name, described by the first comment line of its
// NAME.theme file (the part before ": " where the line has one, since the
// sentence goes on in the lines below).
std::vector<ThemeInfo> InstalledThemes(const std::string& data_dir);

// The data directory of an installed copy, found from the executable's own
// place (bin/../share/korvale), or "" when it holds no deal library.
std::string InstalledDataDir();

}  // namespace korvale
