#include "app/play_directory.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "app/command_line.h"
#include "platform/temp_dir.h"

namespace korvale {
namespace {

namespace fs = std::filesystem;
using testing::TempDir;

// An installed data directory, a start directory and a home.
struct Machine {
  TempDir root;
  std::string data = root / "share", start = root / "start", home = root / "home";
  Machine() {
    for (const auto& dir : {data, start, home}) fs::create_directory(dir);
    for (const char* name : {"DEALREC", "AWARDS", "MISCDATA", "COMMENT", "LIBRARY.PBN"}) {
      root.Write(std::string("share/") + name, std::string("shipped ") + name);
    }
  }
  PlaySite Choose(const std::string& xdg = "") const {
    return ChoosePlayDirectory(start, data, xdg, home);
  }
};

TEST(PlayDirectory, PlaysWhereItStartsWhenTheDealsOrADevicesFileAreThere) {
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
  EXPECT_EQ(ChoosePlayDirectory(m.start, "", "", m.home).directory, m.start);
  m.root.Write("start/DEALREC", "");
  EXPECT_EQ(m.Choose().directory, m.home + "/.local/share/korvale");
}

TEST(PlayDirectory, PreparesTheUserDirectoryOnceAndPlaysThereAfter) {
  Machine m;
  const PlaySite first = m.Choose();
  const std::string play = m.home + "/.local/share/korvale";
  EXPECT_EQ(first.directory, play);
  EXPECT_TRUE(first.prepared);
  EXPECT_EQ(m.root.Read("home/.local/share/korvale/DEALREC"), "shipped DEALREC");
  EXPECT_EQ(m.root.Read("home/.local/share/korvale/LIBRARY.PBN"), "shipped LIBRARY.PBN");
  EXPECT_FALSE(fs::exists(play + "/VOVOZOZI.LST"));  // not shipped here

  // The user's files are never overwritten: the library is copied once.
  m.root.Write("home/.local/share/korvale/AWARDS", "played with");
  m.root.Write("home/.local/share/korvale/GAME1.FIL", "results");
  const PlaySite again = m.Choose();
  EXPECT_EQ(again.directory, play);
  EXPECT_FALSE(again.prepared);
  EXPECT_EQ(m.root.Read("home/.local/share/korvale/AWARDS"), "played with");
}

TEST(PlayDirectory, XdgDataHomeWhenAbsoluteAndAClearErrorWhenNothingWorks) {
  Machine m;
  EXPECT_EQ(m.Choose(m.root / "xdg").directory, m.root / "xdg/korvale");
  EXPECT_EQ(m.Choose("relative/xdg").directory, m.home + "/.local/share/korvale");

  Machine blocked;
  blocked.root.Write("home/.local", "a file where the directory should be");
  const PlaySite site = blocked.Choose();
  EXPECT_EQ(site.directory, "");
  EXPECT_NE(site.error.find(blocked.home + "/.local/share/korvale"), std::string::npos)
      << site.error;
  EXPECT_EQ(ChoosePlayDirectory(m.start, m.data, "", "").error,
            "neither HOME nor XDG_DATA_HOME is set");
}

TEST(CommandLine, HelpVersionAndUsageErrors) {
  std::string error;
  EXPECT_EQ(ReadCommandLine({}, error), Invocation::kPlay);
  EXPECT_EQ(ReadCommandLine({"--help"}, error), Invocation::kHelp);
  EXPECT_EQ(ReadCommandLine({"--version"}, error), Invocation::kVersion);
  EXPECT_EQ(ReadCommandLine({"--colour"}, error), Invocation::kUsageError);
  EXPECT_EQ(error, "unknown option --colour");
  EXPECT_EQ(ReadCommandLine({"GAME1"}, error), Invocation::kUsageError);
  EXPECT_EQ(error, "unexpected argument \"GAME1\"");
  EXPECT_EQ(VersionText().rfind("korvale 1.", 0), 0u) << VersionText();
  for (const char* topic : {"DEVICES", "NO_COLOR", "XDG_DATA_HOME", "~/.local/share/korvale"}) {
    EXPECT_NE(std::string(UsageText()).find(topic), std::string::npos) << topic;
  }
}

}  // namespace
}  // namespace korvale
