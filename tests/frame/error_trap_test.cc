/*
 * Checks that HandleError picks a recovery step for each fault code and link mode, draws its
 * screens on rows 22 to 25, and changes program state. The fixture first runs the start-up step so
 * the menu and state exist. It then sets a game name and a personal directory that the disk-full
 * message quotes. Handle types the given keys and calls HandleError through the harness. It
 * returns the chosen step's name, or an empty string when the handler is still waiting for a key.
 */
#include "frame/error_trap.h"

#include <gtest/gtest.h>

#include "frame/startup.h"
#include "support/harness.h"

namespace korvale {
namespace {

using testing::Harness;
using testing::Trimmed;

class ErrorTrapTest : public ::testing::Test {
 protected:
  void SetUp() override {
    h.Run(kStartProgram);
    h.st().game.GameName = "GAME1";
    h.st().game.PersonalDirectory = "B:";
  }
  // Runs the trap for a fault with the keys typed; returns the step it
  // continues with ("" when it waits for a key the script lacks).
  std::string Handle(int code, const std::string& keys = "x") {
    h.keyboard.TypeText(keys);
    Step next{};
    // The harness call returns false when the scripted keys run out before the handler finishes.
    if (!h.Call([&](Program& p) { next = HandleError(p, RuntimeFault(code)); })) {
      return "";
    }
    return next.name;
  }
  Harness h;
};

// Every case answers "n", so the printer faults take the no-retry branch.
TEST_F(ErrorTrapTest, RecoveriesAreChosenInOrder) {
  struct Case {
    int code;
    bool link;
    std::string step;
  } cases[] = {
      {24, true, "QuitGame"},      // communication lost
      {25, true, "QuitGame"},      // a device fault on the link too
      {61, true, "MainMenuKeep"},  // disk full
      {7, false, "ExitProgram"},       // out of memory
      {27, false, "MainMenuKeep"},     // printer, answered N
      {25, false, "MainMenuKeep"},     // printer, answered N
      {53, false, "MainMenuFull"},     // a missing file: shown
      {71, false, "MainMenuFull"},     // drive not ready
      {52, false, "MainMenuFull"},     // general
  };
  for (const auto& c : cases) {
    // Link mode changes the outcome for code 25: with the link it quits the game, without it the
    // printer prompt is asked.
    h.st().link.LinkMode = c.link;
    EXPECT_EQ(Handle(c.code, "n"), c.step) << c.code << " " << c.link;
  }
}

TEST_F(ErrorTrapTest, CommunicationLostSavesWithoutTellingThePartner) {
  h.st().link.LinkMode = true;
  h.st().link.quit_by = QuitBy::kUser;
  // With no keys the handler stops at its prompt, so only the screen can be checked.
  EXPECT_EQ(Handle(24, ""), "");
  EXPECT_EQ(Trimmed(h.Row(24)),
            "COMMUNICATION LOST - STRIKE ANY KEY TO SAVE POSITION");
  // A second run with a key finishes, and quit_by is overwritten from kUser to kLinkLost.
  EXPECT_EQ(Handle(24), "QuitGame");
  EXPECT_EQ(h.st().link.quit_by, QuitBy::kLinkLost);
}

TEST_F(ErrorTrapTest, DiskFullNamesThePersonalDirectoryAndKeepsTheGame) {
  EXPECT_EQ(Handle(61, ""), "");
  // The drive named is the personal directory "B:" set in SetUp.
  EXPECT_EQ(Trimmed(h.Row(24)), "DISK FULL - REPLACE DISKETTE IN DRIVE B:.");
  EXPECT_EQ(Trimmed(h.Row(25)), "STRIKE ANY KEY TO CONTINUE");
  h.keyboard.TypeText("x");
  // Running the trap as a step lets the returned route redraw the menu, and the game name
  // survives.
  h.Run(Step{"Trap", [](Program& p) { return HandleError(p, RuntimeFault(61)); }});
  EXPECT_EQ(h.st().game.GameName, "GAME1");
  EXPECT_EQ(h.Text(1, 10, 28), " KORVALE by VORNEX SOFTWARE ");
}

TEST_F(ErrorTrapTest, DiskFullWithoutAPersonalDirectoryNamesTheOneInUse) {
  h.st().game.PersonalDirectory = "";
  EXPECT_EQ(Handle(61, ""), "");
  // With no personal directory the message falls back to the current path, "C:\" here.
  EXPECT_EQ(Trimmed(h.Row(24)), "DISK FULL - REPLACE DISKETTE IN DRIVE C:\\.");
}

TEST_F(ErrorTrapTest, OutOfMemoryEndsTheProgramAfterAKey) {
  EXPECT_EQ(Handle(7, ""), "");
  EXPECT_EQ(Trimmed(h.Row(23)),
            "YOU DO NOT HAVE ENOUGH MEMORY TO PLAY THE REQUESTED DEALS/CYCLE");
  EXPECT_EQ(Trimmed(h.Row(24)), "IT IS NECESSARY TO REBOOT THE PROGRAM");
  h.keyboard.TypeText("x");
  // A std::bad_alloc thrown from a step is handled as out of memory. After the key the program
  // ends: Run reports true and the display is given back.
  EXPECT_TRUE(h.Run(Step{"Alloc", [](Program&) -> Step { throw std::bad_alloc(); }}));
  EXPECT_FALSE(h.display.Installed());
}

Step PrintStep(Program&) { return kEndProgram; }

TEST_F(ErrorTrapTest, PrinterNotOnRetriesOnYesAndStopsPrintingOnNo) {
  // The retry route is bound to a step named "Print" so the returned name shows that retry was
  // chosen.
  h.p().routes[Route::kPrintRetry] = Step{"Print", PrintStep};
  EXPECT_EQ(Handle(27, ""), "");
  EXPECT_EQ(Trimmed(h.Row(25)), "PRINTER NOT ON - DO YOU WANT TO CONTINUE? (Y/N)");
  // The "x" is ignored, and only "y" or "n" answer the question.
  EXPECT_EQ(Handle(27, "xy"), "Print");
  h.st().report.PrintingOn = true;
  // Declining also clears PrintingOn.
  EXPECT_EQ(Handle(27, "n"), "MainMenuKeep");
  EXPECT_FALSE(h.st().report.PrintingOn);
}

TEST_F(ErrorTrapTest, DriveNotReadyReturnsSilentlyAndClosesTheWorkFiles) {
  // Files 3 to 5 are opened so the test can check that the handler closes them.
  for (int n : {3, 4, 5}) {
    h.p().files.Open(n, h.disk().Open("DEALREC", OpenMode::kRead));
  }
  // No keys are typed, yet a step comes back, so drive-not-ready waits for nothing. File 1 stays
  // open.
  EXPECT_EQ(Handle(71, ""), "MainMenuFull");
  EXPECT_EQ(h.keyboard.Pending(), 0u);
  for (int n : {3, 4, 5}) EXPECT_FALSE(h.p().files.IsOpen(n));
  EXPECT_TRUE(h.p().files.IsOpen(1));
}

TEST_F(ErrorTrapTest, TheGeneralScreenFitsItsFirstLine) {
  struct Case {
    std::string location;
    std::string ending;
  } cases[] = {
      {"AssignDrive", " ERRORLOCATION = AssignDrive."},
      {"STARTFIL", " ERRORLOCATION = STARTFIL."},
      {std::string(40, 'L'), " ERRORLOCATION = " + std::string(17, 'L') + "."},
  };
  for (const auto& c : cases) {
    h.st().ErrorLocation = c.location;
    // A device I/O fault shows as code 57.
    RuntimeFault fault(fault::kDeviceIoError);
    fault.address = 32767;  // the widest address
    h.keyboard.TypeText("x");
    ASSERT_TRUE(h.Call([&](Program& p) { HandleError(p, fault); }));
    const std::string first = Trimmed(h.Row(22));
    EXPECT_EQ(first.substr(0, 41), "C++ ERROR CODE = 57  ERROR ADDRESS =  327")
        << c.location;
    EXPECT_LE(first.size(), 79u) << c.location;
    EXPECT_EQ(first.substr(first.size() - c.ending.size()), c.ending);
    EXPECT_EQ(h.Row(23).substr(0, 7), "LOOK UP") << c.location;
  }
}

}  // namespace
}  // namespace korvale
