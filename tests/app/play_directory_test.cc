/*
 * Tests for choosing the play directory and for reading the command line. Each test builds a fresh
 * temporary Machine holding an installed data directory with five shipped files, an empty start
 * directory and an empty home. ChoosePlayDirectory is checked for where it plays (the start
 * directory, a korvale directory under home or under an absolute XDG data home, or a theme
 * subdirectory), whether that call copied files in, and the errors it returns. InstallTheme adds
 * themes beside the shipped files for the theme tests. InstalledThemes and ReadCommandLine are
 * compared against tables of expected results.
 */
#include "app/play_directory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "app/command_line.h"
#include "platform/temp_dir.h"

namespace korvale {
namespace {

namespace fs = std::filesystem;
using testing::TempDir;

// An installed data directory, a start directory and a home.
struct Machine {
  // root owns the temporary tree, and the three paths are built from it. Being declared first, it
  // is initialised before them.
  TempDir root;
  std::string data = root / "share", start = root / "start", home = root / "home";
  Machine() {
    for (const auto& dir : {data, start, home}) fs::create_directory(dir);
    // Each shipped file holds "shipped " and its name, so a copy shows by its content where it
    // came from.
    for (const char* name : {"DEALREC", "AWARDS", "MISCDATA", "COMMENT", "LIBRARY.PBN"}) {
      root.Write(std::string("share/") + name, std::string("shipped ") + name);
    }
  }
  // Calls ChoosePlayDirectory with this machine's start, data and home directories, with no XDG
  // data home by default.
  PlaySite Choose(const std::string& xdg = "") const {
    return ChoosePlayDirectory(start, data, xdg, home);
  }
};

TEST(PlayDirectory, PlaysWhereItStartsWhenTheDealsOrADevicesFileAreThere) {
  // Either a lower-case "dealrec" or a "DEVICES" file in the start directory is enough to play
  // there, with nothing prepared and no .local made under home.
  for (const char* file : {"dealrec", "DEVICES"}) {
    Machine m;
    m.root.Write(std::string("start/") + file, "x");
    const PlaySite site = m.Choose();
    EXPECT_EQ(site.directory, m.start) << file;
    EXPECT_FALSE(site.prepared);
    EXPECT_FALSE(fs::exists(m.home + "/.local")) << file;
  }
  // A copy that is not installed plays where it starts, deal files or not,
  // and an empty DEALREC holds no deals.
  Machine m;
  // With no data directory, the program plays in the start directory even though it holds no deal
  // file.
  EXPECT_EQ(ChoosePlayDirectory(m.start, "", "", m.home).directory, m.start);
  // A DEALREC that exists but is empty does not keep play in the start directory; the choice falls
  // back to the user directory under home.
  m.root.Write("start/DEALREC", "");
  EXPECT_EQ(m.Choose().directory, m.home + "/.local/share/korvale");
}

TEST(PlayDirectory, PreparesTheUserDirectoryOnceAndPlaysThereAfter) {
  Machine m;
  // The first choice copies the shipped files into ~/.local/share/korvale and reports prepared.
  const PlaySite first = m.Choose();
  const std::string play = m.home + "/.local/share/korvale";
  EXPECT_EQ(first.directory, play);
  EXPECT_TRUE(first.prepared);
  EXPECT_EQ(m.root.Read("home/.local/share/korvale/DEALREC"), "shipped DEALREC");
  EXPECT_EQ(m.root.Read("home/.local/share/korvale/LIBRARY.PBN"), "shipped LIBRARY.PBN");
  // No help file is in this machine's data directory, so none is copied.
  EXPECT_FALSE(fs::exists(play + "/VOVOZOZI.LST"));  // not shipped here

  // The user's files are never overwritten: the library is copied once.
  m.root.Write("home/.local/share/korvale/AWARDS", "played with");
  m.root.Write("home/.local/share/korvale/GAME1.FIL", "results");
  // A second choice finds the directory already there. It reports nothing prepared and leaves the
  // player's AWARDS as written.
  const PlaySite again = m.Choose();
  EXPECT_EQ(again.directory, play);
  EXPECT_FALSE(again.prepared);
  EXPECT_EQ(m.root.Read("home/.local/share/korvale/AWARDS"), "played with");
}

TEST(PlayDirectory, XdgDataHomeWhenAbsoluteAndAClearErrorWhenNothingWorks) {
  Machine m;
  // An absolute XDG data home gets a korvale subdirectory; a relative one is ignored in favour of
  // home.
  EXPECT_EQ(m.Choose(m.root / "xdg").directory, m.root / "xdg/korvale");
  EXPECT_EQ(m.Choose("relative/xdg").directory, m.home + "/.local/share/korvale");

  Machine blocked;
  // A file named .local stops the directory from being made. The choice then has no directory, and
  // its error names the path it could not make.
  blocked.root.Write("home/.local", "a file where the directory should be");
  const PlaySite site = blocked.Choose();
  EXPECT_EQ(site.directory, "");
  EXPECT_NE(site.error.find(blocked.home + "/.local/share/korvale"), std::string::npos)
      << site.error;
  // With neither home nor an XDG data home, there is nowhere to play.
  EXPECT_EQ(ChoosePlayDirectory(m.start, m.data, "", "").error,
            "neither HOME nor XDG_DATA_HOME is set");
}

// A theme installed beside the shipped library, with its constraint file
// unless `theme_file` is empty.
void InstallTheme(Machine& m, const std::string& name, const std::string& theme_file) {
  // The theme's directory holds four data files whose texts name the theme and the file; the
  // .theme file sits beside that directory.
  fs::create_directories(m.data + "/themes/" + name);
  for (const char* file : {"DEALREC", "AWARDS", "MISCDATA", "COMMENT"}) {
    m.root.Write("share/themes/" + name + "/" + file, name + " " + file);
  }
  if (!theme_file.empty()) m.root.Write("share/themes/" + name + ".theme", theme_file);
}

TEST(PlayDirectory, AThemePlaysInItsOwnDirectoryWhereverItStarts) {
  Machine m;
  m.root.Write("share/VOVOZOZI.LST", "help");
  InstallTheme(m, "slam", "# Slam bidding: big hands.\neastwest hcp 30+\n");
  // Deals in the start directory do not keep a theme there.
  m.root.Write("start/DEALREC", "deals of the start directory");

  // The theme plays in themes/slam under the user directory and is prepared from the theme's
  // files, not the shipped ones.
  const PlaySite site = ChoosePlayDirectory(m.start, m.data, "", m.home, "slam");
  const std::string play = m.home + "/.local/share/korvale/themes/slam";
  EXPECT_EQ(site.directory, play);
  EXPECT_TRUE(site.prepared);
  EXPECT_EQ(m.root.Read("home/.local/share/korvale/themes/slam/DEALREC"), "slam DEALREC");
  EXPECT_EQ(m.root.Read("home/.local/share/korvale/themes/slam/AWARDS"), "slam AWARDS");
  // The help file is the program's own, not the theme's.
  EXPECT_EQ(m.root.Read("home/.local/share/korvale/themes/slam/VOVOZOZI.LST"), "help");
  // Preparing a theme leaves the plain user directory unprepared.
  EXPECT_FALSE(fs::exists(m.home + "/.local/share/korvale/DEALREC"));

  m.root.Write("home/.local/share/korvale/themes/slam/SLAM1.FIL", "results");
  // Switching to an absolute XDG data home prepares a second copy of the theme there. Going back
  // to home then finds the earlier copy with its results file, and nothing is prepared.
  const PlaySite again = ChoosePlayDirectory(m.start, m.data, m.root / "xdg", m.home, "slam");
  EXPECT_EQ(again.directory, m.root / "xdg/korvale/themes/slam");
  EXPECT_TRUE(again.prepared);
  const PlaySite back = ChoosePlayDirectory(m.start, m.data, "", m.home, "slam");
  EXPECT_EQ(back.directory, play);
  EXPECT_FALSE(back.prepared);
}

TEST(PlayDirectory, AThemeThatIsNotInstalledIsRefused) {
  Machine m;
  InstallTheme(m, "slam", "");
  fs::create_directories(m.data + "/themes/empty");  // a directory without deals
  // Each name is refused both with the data directory and with none: "notrump" is not installed,
  // "empty" is a directory without deals, and "SLAM" differs in case from "slam".
  for (const std::string& data : {m.data, std::string()}) {
    for (const char* theme : {"notrump", "empty", "SLAM"}) {
      const PlaySite site = ChoosePlayDirectory(m.start, data, "", m.home, theme);
      EXPECT_TRUE(site.unknown_theme) << theme;
      EXPECT_EQ(site.directory, "");
      EXPECT_EQ(site.error, "no theme \"" + std::string(theme) + "\"; korvale --themes lists them");
    }
  }
  // Refusing a theme creates nothing under home.
  EXPECT_FALSE(fs::exists(m.home + "/.local"));
}

TEST(PlayDirectory, InstalledThemesAreListedByNameWithTheirTitles) {
  Machine m;
  // Here the title stops before the colon, and the second comment line is not part of it.
  InstallTheme(m, "notrump",
               "# 1NT openings (Stayman and transfers): the first East-West player to call\n"
               "# holds a balanced 15-17.\nopener hcp 15-17\n");
  // The title may follow a blank line and leading blanks and may end in a carriage return.
  InstallTheme(m, "competitive", "\n  # Competitive part-scores\r\ncall natural\n");
  InstallTheme(m, "bare", "");
  // A comment after a condition on the same line gives no title.
  InstallTheme(m, "plain", "call none  # a comment after a condition is no title\n");
  // This theme has a titled .theme file, but its directory holds no data files, and it is not
  // listed.
  fs::create_directories(m.data + "/themes/unbuilt");
  m.root.Write("share/themes/unbuilt.theme", "# Not built yet\n");

  std::vector<std::pair<std::string, std::string>> listed;
  for (const ThemeInfo& theme : InstalledThemes(m.data)) {
    listed.emplace_back(theme.name, theme.description);
  }
  // Themes are listed in name order, not the order they were installed, with an empty title where
  // the .theme gives none.
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"bare", ""},
      {"competitive", "Competitive part-scores"},
      {"notrump", "1NT openings (Stayman and transfers)"},
      {"plain", ""}};
  EXPECT_EQ(listed, expected);
  // No data directory, or one that does not exist, lists no themes.
  EXPECT_TRUE(InstalledThemes("").empty());
  EXPECT_TRUE(InstalledThemes(m.root / "nowhere").empty());
}

TEST(CommandLine, OptionsAndUsageErrors) {
  struct Case {
    std::vector<std::string> args;
    Invocation invocation;
    std::string theme;
    std::string error;
  };
  const std::string unknown_slam = "no theme \"../slam\"; korvale --themes lists them";
  // Each case gives the arguments and the expected invocation, theme and error; a usage error
  // leaves the theme empty. A name with a path part, or one of 41 characters, is refused with the
  // same message as an unknown theme.
  const Case cases[] = {
      {{}, Invocation::kPlay, "", ""},
      {{"--help"}, Invocation::kHelp, "", ""},
      {{"-h"}, Invocation::kHelp, "", ""},
      {{"-V"}, Invocation::kVersion, "", ""},
      {{"--themes"}, Invocation::kListThemes, "", ""},
      {{"--theme", "notrump"}, Invocation::kPlay, "notrump", ""},
      {{"--theme=strong_2C-x"}, Invocation::kPlay, "strong_2C-x", ""},
      {{"--theme", "../slam"}, Invocation::kUsageError, "", unknown_slam},
      {{"--theme", std::string(41, 'a')}, Invocation::kUsageError, "",
       "no theme \"" + std::string(41, 'a') + "\"; korvale --themes lists them"},
      {{"--theme"}, Invocation::kUsageError, "", "--theme needs a theme name"},
      {{"--theme="}, Invocation::kUsageError, "", "--theme needs a theme name"},
      {{"--theme", "slam", "GAME1"}, Invocation::kUsageError, "", "unexpected argument \"GAME1\""},
      {{"--themes", "slam"}, Invocation::kUsageError, "", "unexpected argument \"slam\""},
      {{"--help", "--version"}, Invocation::kUsageError, "", "unexpected argument \"--version\""},
      {{"--colour"}, Invocation::kUsageError, "", "unknown option --colour"},
      {{"--themex"}, Invocation::kUsageError, "", "unknown option --themex"},
      {{"GAME1"}, Invocation::kUsageError, "", "unexpected argument \"GAME1\""},
  };
  for (const Case& c : cases) {
    const CommandLine line = ReadCommandLine(c.args);
    // A failing case is reported by its first argument, or "(none)".
    const std::string shown = c.args.empty() ? "(none)" : c.args[0];
    EXPECT_EQ(line.invocation, c.invocation) << shown;
    EXPECT_EQ(line.theme, c.theme) << shown;
    EXPECT_EQ(line.error, c.error) << shown;
  }
  // Only the start of the version text is checked.
  EXPECT_EQ(VersionText().rfind("korvale 1.", 0), 0u) << VersionText();
  // The usage text must mention each of these topics.
  for (const char* topic : {"DEVICES", "NO_COLOR", "XDG_DATA_HOME", "~/.local/share/korvale",
                            "--theme NAME", "--themes", "$XDG_DATA_HOME/korvale/themes/NAME"}) {
    EXPECT_NE(std::string(UsageText()).find(topic), std::string::npos) << topic;
  }
}

}  // namespace
}  // namespace korvale
