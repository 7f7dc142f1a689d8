/*
 * Checks LoadSpecification, which reads SPECS and sets the palette colours and the personal
 * directory. An absent file is created empty and gives the defaults 7, 1, 1, 14 and 0. One record
 * is applied without a question; several are listed, and only a listed digit picks one. Blank
 * names, out-of-range colours and a monochrome display fall back to fixed colours but keep the
 * stored directory. Colours snapshots the five palette fields for a single comparison, and its
 * printer lets gtest show the values on a mismatch.
 */
#include "custom/specification_load.h"

#include <gtest/gtest.h>

#include "frame/file_roles.h"
#include "frame/startup.h"
#include "platform/fakes/faulty_disk.h"
#include "specs_fixture.h"

namespace korvale {
namespace {

using testing::SpecBytes;
using testing::SpecsTest;
using testing::Trimmed;

struct Colours {
  int text, back, border, highlight, highlight2;
  bool operator==(const Colours&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Colours& c) {
  return out << c.text << "/" << c.back << "/" << c.border << "/" << c.highlight
             << "/" << c.highlight2;
}

class LoadSpecificationTest : public SpecsTest {
 protected:
  Colours Current() {
    const Palette& palette = h.p().palette;
    return {palette.TextColour, palette.BackColour, palette.BorderColour,
            palette.HighlightColour, palette.HighlightColour2};
  }
};

TEST_F(LoadSpecificationTest, AbsentSpecsIsCreatedAndGivesTheDefaults) {
  // OLD shows that the directory is cleared when SPECS is absent.
  h.st().game.PersonalDirectory = "OLD";
  ASSERT_TRUE(h.Call(LoadSpecification));
  EXPECT_TRUE(disk.HasFile("SPECS"));
  EXPECT_EQ(Specs(), "");
  EXPECT_EQ(Current(), (Colours{7, 1, 1, 14, 0}));
  EXPECT_EQ(h.st().game.PersonalDirectory, "");
  EXPECT_EQ(h.st().ErrorLocation, "");
}

TEST_F(LoadSpecificationTest, OneRecordIsAppliedWithoutAList) {
  disk.SetFile("SPECS", SpecBytes("JOHN", 14, 2, 15, 10, "C:\\BRIDGE\\"));
  ASSERT_TRUE(h.Call(LoadSpecification));  // no key asked for
  EXPECT_EQ(Current(), (Colours{14, 2, 2, 15, 10}));
  EXPECT_EQ(h.st().game.PersonalDirectory, "C:\\BRIDGE\\");
  EXPECT_FALSE(h.p().palette.MonochromeAdapter);
}

TEST_F(LoadSpecificationTest, ListOfThreeTakesOnlyTheirDigits) {
  ThreeSpecs();
  // 4, 0, a and 9 are not digits of listed records, so the call stops waiting for a key.
  h.keyboard.TypeText("40a9");
  EXPECT_FALSE(h.Call(LoadSpecification));
  EXPECT_EQ(Trimmed(h.Row(1)), "SELECT THE DESIRED COLOR/DRIVE/PATH SPECIFICATION");
  EXPECT_EQ(Trimmed(h.Row(2)), "");
  EXPECT_EQ(Trimmed(h.Row(3)), "FILE NUMBER     FILE NAME");
  EXPECT_EQ(Trimmed(h.Row(4)), "      1         MARY");
  EXPECT_EQ(Trimmed(h.Row(5)), "      2         JOHN");
  EXPECT_EQ(Trimmed(h.Row(6)), "      3         ANN");
  EXPECT_EQ(Trimmed(h.Row(7)), "");
  EXPECT_EQ(Trimmed(h.Row(25)), "SELECT THE DESIRED SPECIFICATION");
  // The list is drawn in the default colours, the entries highlighted.
  EXPECT_EQ(h.Fg(1, 1), 7);
  EXPECT_EQ(h.Bg(1, 1), 1);
  EXPECT_EQ(h.Fg(5, 17), 14);

  // 2 picks JOHN. The border takes his background 1 because SpecBytes stores the background as the
  // border too.
  h.keyboard.TypeText("2");
  ASSERT_TRUE(h.Call(LoadSpecification));
  EXPECT_EQ(Current(), (Colours{14, 1, 1, 15, 10}));
  EXPECT_EQ(h.st().game.PersonalDirectory, "\\JOHN\\");
}

TEST_F(LoadSpecificationTest, BlankNameGetsDefaultColoursButKeepsItsDirectory) {
  // The blank first record takes the default colours, yet its second highlight 12 and its
  // directory are used.
  disk.SetFile("SPECS", SpecBytes("", 0, 0, 0, 12, "\\DATA\\") +
                            SpecBytes("OTHER", 2, 2, 2, 2, ""));
  h.keyboard.TypeText("1");
  ASSERT_TRUE(h.Call(LoadSpecification));
  EXPECT_EQ(Current(), (Colours{7, 1, 1, 14, 12}));
  EXPECT_EQ(h.st().game.PersonalDirectory, "\\DATA\\");
}

TEST_F(LoadSpecificationTest, DamagedColoursGetTheirDefaults) {
  // Text 300, background and border -1, highlight 16 and second highlight 99 each get their
  // default.
  disk.SetFile("SPECS", SpecBytes("ODD", 300, -1, 16, 99, ""));
  ASSERT_TRUE(h.Call(LoadSpecification));
  EXPECT_EQ(Current(), (Colours{7, 1, 1, 14, 0}));
}

TEST_F(LoadSpecificationTest, MonochromeDisplayIgnoresTheStoredColours) {
  // A monochrome display forces 7, 0, 0, 7 and 7 but keeps the stored directory.
  h.display = NullDisplay(VideoKind::kMonochrome);
  disk.SetFile("SPECS", SpecBytes("JOHN", 14, 2, 15, 10, "\\JOHN\\"));
  ASSERT_TRUE(h.Call(LoadSpecification));
  EXPECT_TRUE(h.p().palette.MonochromeAdapter);
  EXPECT_EQ(Current(), (Colours{7, 0, 0, 7, 7}));
  EXPECT_EQ(h.st().game.PersonalDirectory, "\\JOHN\\");
}

TEST_F(LoadSpecificationTest, LongFileWhoseFirstNameEndsTheListAsksNothing) {
  // A zero-filled first record ends the list, so LOST is never offered and the defaults apply with
  // no key asked.
  disk.SetFile("SPECS", std::string(83, '\0') + SpecBytes("LOST", 2, 2, 2, 2, ""));
  ASSERT_TRUE(h.Call(LoadSpecification));
  EXPECT_EQ(Current(), (Colours{7, 1, 1, 14, 0}));
}

TEST(LoadSpecificationFaultTest, UnreadableSpecsIsShownAndStartUpGoesOn) {
  std::unique_ptr<MemoryDisk> memory = testing::LibraryDisk();
  memory->SetFile("SPECS", SpecBytes("JOHN", 14, 2, 15, 10, "\\JOHN\\"));
  auto owned = std::make_unique<FaultyDisk>(*memory);
  // Opening SPECS fails with a device error, which start-up reports on row 22 before waiting for a
  // key.
  owned->FailOpen("SPECS", fault::kDeviceIoError);
  testing::Harness h(std::move(owned));
  EXPECT_FALSE(h.Run(kStartProgram));
  EXPECT_NE(h.Row(22).find("ERRORLOCATION = SPECS."), std::string::npos) << h.Row(22);

  // After the key, start-up reaches the main menu with the deal file open and the default colours.
  h.keyboard.TypeText("k");
  EXPECT_FALSE(h.Run(kStartProgram));
  EXPECT_NE(h.Row(1).find("KORVALE by VORNEX SOFTWARE"), std::string::npos);
  EXPECT_TRUE(h.p().files.IsOpen(kDealFile));
  EXPECT_EQ(h.p().palette.TextColour, 7);
  EXPECT_EQ(h.st().game.PersonalDirectory, "");
}

}  // namespace
}  // namespace korvale
