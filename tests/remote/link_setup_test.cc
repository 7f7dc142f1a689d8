#include "remote/link_setup.h"

#include <gtest/gtest.h>

#include "platform/fault.h"
#include "platform/keyboard.h"
#include "remote/link_settings.h"
#include "remote_fixture.h"

namespace korvale {
namespace {

using testing::Harness;
using testing::kDefaultOptions;
using testing::RemoteTest;
using testing::Trimmed;

TEST(LinkSettingsTest, EachItemHasItsTest) {
  struct Case {
    char key;
    const char* text;
    bool accepted;
  };
  const Case cases[] = {
      {'1', "9600", true}, {'1', "1200", true}, {'1', "96", true},  {'1', "0", true},
      {'1', "9601", false}, {'1', "", false},  {'2', "E", true},    {'2', "N", true},
      {'2', "X", false},   {'3', "2", true},   {'3', "3", false},   {'4', "1", true},
      {'4', "3", false},   {'5', "4", true},   {'5', "8", true},    {'5', "3", false},
      {'5', "9", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SettingAccepted(c.key, c.text), c.accepted) << c.key << " " << c.text;
  }
  EXPECT_EQ(LinkSettings{}.OptionText(), kDefaultOptions);
}

TEST_F(RemoteTest, ANewGameAsksSeatAndPartnerAndOpensTheLink) {
  auto h = NewGameAsWest();
  h->Run(kStartProgram);
  ProgramState& st = h->st();
  EXPECT_EQ(h->link_port.Opened(), std::vector<std::string>{kDefaultOptions});
  EXPECT_TRUE(h->link_port.ProgramEndOpen());
  EXPECT_TRUE(st.link.LinkMode);
  EXPECT_EQ(st.game.PartnerSeat, "E");
  EXPECT_EQ(st.game.PartnerName, "BOB");
  EXPECT_EQ(st.game.GameFileName, "PARTY.FIL");
  // One deal per cycle, never continuous: the continuous question was not
  // asked, and the deal screen is up waiting for West.
  EXPECT_EQ(st.cycle.SlotCount, 1);
  EXPECT_FALSE(st.game.ContinuousMode);
  EXPECT_EQ(Trimmed(h->Row(1)),
            " REMOTE TERMINAL FILE `PARTY' WITH BOB AS EAST -  1 DEALS/CYCLE:");
  EXPECT_EQ(h->Text(7, 15, 11), " WEST HAND ");
}

TEST_F(RemoteTest, TheSetUpScreensAsTheUserSeesThem) {
  auto h = NewSession();
  h->keyboard.TypeText("eparty\rw");
  h->Run(kStartProgram);
  EXPECT_EQ(Trimmed(h->Row(1)), "INITIALIZE/PLAY WITH A PARTNER FROM A REMOTE TERMINAL:");
  const int r0 = 8;  // below the saved-game list of an empty directory
  EXPECT_EQ(Trimmed(h->Row(r0 + 1)).substr(0, 35), "ENTER THE NAME OF THE DESIRED FILE:");
  EXPECT_EQ(h->Text(r0 + 1, 40, 12), "PARTY___.FIL");
  EXPECT_EQ(Trimmed(h->Row(r0 + 3)), "WHICH DIRECTION WILL YOU BE BIDDING? (East or West)  W");
  EXPECT_EQ(h->Fg(r0 + 3, 1), h->p().palette.HighlightColour);
  EXPECT_EQ(Trimmed(h->Row(r0 + 5)), "TYPE IN THE NAME OF YOUR PARTNER  _______________.");

  // A blank name beeps and is asked again; Y asks seat and name again;
  // Escape at the question returns to the menu.
  auto g = NewSession();
  g->keyboard.TypeText("eparty\re   \rbob smith\r");
  g->Run(kStartProgram);
  EXPECT_EQ(g->st().game.PartnerName, "BOB SMITH");
  EXPECT_EQ(g->st().game.PartnerSeat, "W");
  EXPECT_EQ(g->Text(r0 + 7, 1, 38), "DO YOU WANT TO MAKE ANY CHANGES? (Y/N)");
  EXPECT_GE(g->screen.Beeps(), 1u);
}

TEST_F(RemoteTest, EscapeAtTheConfirmationAndAnEmptyNameLeave) {
  auto h = NewSession();
  h->keyboard.TypeText("eparty\rwbob\r\x1b");
  h->Run(kStartProgram);
  EXPECT_EQ(h->Text(1, 10, 28), " KORVALE by VORNEX SOFTWARE ");
  EXPECT_EQ(h->st().game.GameName, "");  // the full entry clears the game
  EXPECT_TRUE(h->link_port.Opened().empty());

  auto g = NewSession();
  g->keyboard.TypeText("eparty\rwbob\ry");  // changes: seat asked again
  g->Run(kStartProgram);
  EXPECT_EQ(Trimmed(g->Row(11)), "WHICH DIRECTION WILL YOU BE BIDDING? (East or West)  _");

  auto e = NewSession();
  e->keyboard.TypeText("e\r");
  e->Run(kStartProgram);
  EXPECT_EQ(e->Text(1, 10, 28), " KORVALE by VORNEX SOFTWARE ");
  EXPECT_TRUE(e->link_port.Opened().empty());
}

TEST_F(RemoteTest, AnExistingGameIsRecognisedByItsPartnerLine) {
  disk->SetFile("PARTY", "\"BOB\",\"E\"\r\n1,1,1,\"\",\"N\"\r\n");
  disk->SetFile("SOLO", "1,1,10,\"\",\"N\"\r\n");
  // A game played alone is refused.
  auto h = NewSession();
  h->keyboard.TypeText("esolo\r");
  h->Run(kStartProgram);
  EXPECT_EQ(Trimmed(h->Row(11)), "FILE `SOLO' IS NOT A COMMUNICATIONS FILE");
  EXPECT_EQ(Trimmed(h->Row(13)), "IS THIS THE DESIRED FILE? (Y/N)");
  // Y counts as N there: the lines go and the name is asked again.
  auto g = NewSession();
  g->keyboard.TypeText("esolo\ry");
  g->Run(kStartProgram);
  EXPECT_EQ(Trimmed(g->Row(11)), "");
  EXPECT_EQ(Trimmed(g->Row(13)), "");
  EXPECT_EQ(g->Text(9, 40, 12), "________.FIL");
  // The remote game is taken with its partner.
  auto r = NewSession();
  std::string message;
  r->keyboard.TypeText("esolo\ryparty\r");
  r->keyboard.Then([&] { message = Trimmed(r->Row(11)); });
  r->keyboard.TypeText("y");
  r->Run(kStartProgram);
  EXPECT_EQ(message, "FILE `PARTY' IS FOR PLAY WITH BOB AS EAST.");
  EXPECT_EQ(Trimmed(r->Row(20)), "DO YOU WISH TO CHANGE ANY COMMUNICATIONS DEFAULTS? (Y/N)");
  EXPECT_EQ(r->st().game.PartnerSeat, "E");
  EXPECT_EQ(r->st().game.PartnerName, "BOB");
}

TEST_F(RemoteTest, TheSettingsScreenChecksEveryEntry) {
  auto h = NewSession();
  h->keyboard.TypeText("eparty\rwbob\rny");
  h->Run(kStartProgram);
  EXPECT_EQ(Trimmed(h->Row(1)), "INQUIRE/CHANGE COMMUNICATIONS DEFAULTS");
  EXPECT_EQ(Trimmed(h->Row(3)), "1. BAUD       (300)*      ____");
  EXPECT_EQ(Trimmed(h->Row(8)), "   *DEFAULT");
  EXPECT_EQ(h->Row(20) + Trimmed(h->Row(21)),
            "A BEEP INDICATES AN INVALID ENTRY - CHECK YOUR COMMUNICATIONS MANUAL FOR VALID  PARAMETERS");
  EXPECT_EQ(Trimmed(h->Row(25)), "STRIKE ESC TO EXIT");

  // Speed 9601 is refused with a beep and blanked, 9600 taken; parity: a
  // digit is not even typed, "o" is taken as O; data bits 3 refused, 8
  // taken; adapter 3 refused, 2 taken; stop bits left empty; Escape opens
  // with what was taken.
  auto g = NewSession();
  std::string speed_after_refusal;
  uint64_t beeps = 0;
  g->keyboard.TypeText("eparty\rwbob\rny19601\r");
  g->keyboard.Then([&] {
    speed_after_refusal = g->Text(3, 27, 4);
    beeps = g->screen.Beeps();
  });
  g->keyboard.TypeText("19600\r25o\r53\r58\r43\r42\r3\r\x1b");
  g->Run(kStartProgram);
  EXPECT_EQ(speed_after_refusal, "____");
  EXPECT_GE(beeps, 1u);
  EXPECT_EQ(g->link_port.Opened(),
            std::vector<std::string>{"COM2:9600,O,8,1,RS,CS10000,DS10000,CD20000"});
  EXPECT_TRUE(g->st().link.LinkMode);

  // Leaving the game (Alt+S at the first call) and setting up again starts
  // from the defaults, whatever was changed before.
  g = NewSession();
  g->keyboard.TypeText("eparty\rwbob\rny19600\r\x1b\r");
  g->keyboard.TypeExtended(scan::kAltS);
  g->keyboard.TypeText("eparty\ryn");
  g->Run(kStartProgram);
  ASSERT_EQ(g->link_port.Opened().size(), 2u);
  EXPECT_EQ(g->link_port.Opened()[0].substr(0, 9), "COM1:9600");
  EXPECT_EQ(g->link_port.Opened()[1], kDefaultOptions);
}

TEST_F(RemoteTest, AFailedOpenOffersRetryAndAbort) {
  auto h = NewSession();
  h->link_port.FailNextOpens({fault::kDeviceTimeout, fault::kDeviceFault});
  std::string first, second;
  int fg_text = 0, fg_code = 0, fg_cr = 0;
  h->keyboard.TypeText("eparty\rwbob\rnn");
  h->keyboard.Then([&] {
    first = Trimmed(h->Row(25));
    fg_text = h->Fg(25, 1);
    fg_code = h->Fg(25, 38);
    fg_cr = h->Fg(25, 46);
  });
  h->keyboard.TypeText("x\r");  // other keys are ignored; Enter tries again
  h->keyboard.Then([&] { second = h->Text(25, 38, 4); });
  h->keyboard.TypeText("\r");
  h->Run(kStartProgram);
  EXPECT_EQ(first,
            "COMMUNICATION NOT ESTABLISHED (ERROR= 24 ) - <CR> TO TRY AGAIN - `ESC' TO ABORT");
  EXPECT_EQ(fg_text, h->p().palette.TextColour);
  EXPECT_EQ(fg_code, h->p().palette.HighlightColour);
  EXPECT_EQ(fg_cr, h->p().palette.HighlightColour);
  EXPECT_EQ(second, " 25 ");
  EXPECT_EQ(h->link_port.Opened().size(), 3u);
  EXPECT_TRUE(h->st().link.LinkMode);

  auto g = NewSession();
  g->link_port.FailNextOpens({fault::kDeviceUnavailable});
  g->keyboard.TypeText("eparty\rwbob\rnn\x1b");
  g->Run(kStartProgram);
  EXPECT_EQ(g->Text(1, 10, 28), " KORVALE by VORNEX SOFTWARE ");
  EXPECT_FALSE(g->st().link.LinkMode);
}

}  // namespace
}  // namespace korvale
