/*
 * Checks RunLoop. A fault thrown by a mode reaches the general recovery screen, and after a key
 * the loop returns to the menu with work files 3 to 5 closed. Long chains of thrown transfers and
 * returned steps run without trouble. An unset route throws UnsetRoute instead of ending the
 * program.
 */
#include "frame/run_loop.h"

#include <gtest/gtest.h>

#include "frame/main_menu.h"
#include "frame/startup.h"
#include "support/harness.h"

namespace korvale {
namespace {

using testing::Harness;
using testing::Trimmed;

// An empty file used only to fill file numbers.
class StubFile : public File {
 public:
  int64_t Size() override { return 0; }
  size_t ReadAt(int64_t, char*, size_t) override { return 0; }
  void WriteAt(int64_t, const char*, size_t) override {}
  void Sync() override {}
};

// Clears the location so the screen shows an empty one; kBadFileNumber appears as code 52.
Step FailingMode(Program& p) {
  p.st.ErrorLocation = "";
  throw RuntimeFault(fault::kBadFileNumber);
}

class RunLoopFaultTest : public ::testing::Test {
 protected:
  void SetUp() override {
    h.p().routes[Route::kHelp] = Step{"Failing", FailingMode};
    for (int n = 3; n <= 6; ++n) {  // 1 and 2 are the deal files
      h.p().files.Open(n, std::make_unique<StubFile>());
    }
    // "F" picks help, which is bound to FailingMode.
    h.keyboard.TypeText("F");
  }
  Harness h;
};

TEST_F(RunLoopFaultTest, AFaultShowsTheGeneralRecoveryScreen) {
  EXPECT_FALSE(h.Run(kStartProgram));
  EXPECT_NE(h.Row(22).find("ERROR CODE = 52  ERROR ADDRESS = "),
            std::string::npos)
      << h.Row(22);
  EXPECT_NE(h.Row(22).find(" ERRORLOCATION = ."), std::string::npos);
  EXPECT_EQ(Trimmed(h.Row(23)).back(), ',');
  EXPECT_EQ(Trimmed(h.Row(24)),
            "OTHERWISE REPORT ABOVE MESSAGE AND CIRCUMSTANCES TO VORNEX "
            "SOFTWARE.");
  EXPECT_EQ(Trimmed(h.Row(25)), "STRIKE ANY KEY TO CONTINUE");
}

TEST_F(RunLoopFaultTest, AfterAKeyTheMenuReturnsWithTheDealAndGameFilesOpen) {
  h.keyboard.TypeText("x");
  EXPECT_FALSE(h.Run(kStartProgram));
  EXPECT_EQ(h.Text(1, 10, 28), " KORVALE by VORNEX SOFTWARE ");
  // File 6 stays open and only 3 to 5 are closed, so the recovery closes a fixed set of files, not
  // every file above 2.
  for (int n : {1, 2, 6}) EXPECT_TRUE(h.p().files.IsOpen(n)) << n;
  for (int n : {3, 4, 5}) EXPECT_FALSE(h.p().files.IsOpen(n)) << n;
}

int transfer_visits = 0;

Step Deep(Program& p);
constexpr Step kDeep{"Deep", Deep};

Step Deep(Program& p) {
  // A step that transfers by throwing from deep inside and one that returns
  // the next step alternate; neither grows the stack.
  if (++transfer_visits >= 10000) return kEndProgram;
  // Odd visits throw a Transfer and even visits return the step. The 10000th visit returns
  // kEndProgram, so Run reports an ended program.
  if (transfer_visits % 2) throw Transfer{kDeep};
  return kDeep;
}

TEST(RunLoop, TransfersAndReturnedStepsRunTenThousandVisits) {
  Harness h;
  EXPECT_TRUE(h.Run(kDeep));
  EXPECT_EQ(transfer_visits, 10000);
}

TEST(RunLoop, AnUnsetRouteIsAnErrorNotTheEndOfTheProgram) {
  Harness h;
  h.p().routes[Route::kCycleEnd] = Step{};
  try {
    // Running an unset route must throw, never return as if the program had ended.
    RunLoop(h.p(), h.p().routes[Route::kCycleEnd]);
    FAIL() << "an unset route ended the program";
  } catch (const UnsetRoute&) {
  }
  // A default Step is neither set nor ending, while kEndProgram is both; that is how an unset
  // route differs from the end.
  EXPECT_FALSE(Step{}.Ends());
  EXPECT_FALSE(Step{}.IsSet());
  EXPECT_TRUE(kEndProgram.Ends());
  EXPECT_TRUE(kEndProgram.IsSet());
}

}  // namespace
}  // namespace korvale
