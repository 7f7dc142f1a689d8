#include "app/app.h"

#include <string>

#include "custom/help_screens.h"
#include "custom/specification_customise.h"
#include "custom/specification_load.h"
#include "frame/startup.h"
#include "frame/title_screens.h"
#include "library/deal_cycle.h"
#include "library/deal_files.h"
#include "library/named_game.h"
#include "library/saved_position.h"
#include "library/setup_dialogues.h"
#include "records/after_deal.h"
#include "records/results_report.h"
#include "remote/exchange.h"
#include "remote/link_setup.h"
#include "remote/message_board.h"
#include "table/auction.h"
#include "table/scoring.h"

namespace korvale {

void InstallModes(Program& p) {
  Modes& m = p.modes;
  m.load_specification = LoadSpecification;
  m.title_screens = TitleScreens;
  m.find_deal_files = FindDealFiles;
  m.random_practice = kStartRandomPractice;
  m.game1 = kOpenNamedGame;
  m.game2 = kOpenNamedGame;
  m.auxiliary_games = kAuxiliaryGameScreen;
  m.refill_slot = RefillSlot;
  m.deals_per_cycle = DealsPerCycleDialogue;
  m.starting_deal = StartingDealDialogue;
  m.help = kHelpScreens;
  m.customisation = kCustomiseSpecifications;

  m.remote_terminal = kRemoteSetup;
  m.close_link = CloseLink;
  m.send_quit = SendQuitIfOpen;
  m.message_board = MessageBoard;

  m.play_slot = kPlayAnySlot;
  m.next_slot = kNextSlot;
  m.next_slot_advance = kNextSlotAdvance;
  m.score_contract = kScoreContract;
  m.after_deal = kAfterDeal;
  m.cycle_end = kCycleEnd;
  m.new_cycle = kNewCycle;
  m.quit_game = kQuitGame;
  m.results_summary = kResultsSummary;
  m.print_retry = kReportPrintRetry;
  m.read_position = ReadPosition;
  // Still to be filled by the modes being built: remote_terminal and
  // close_link (remote play).

  if (std::string missing = MissingRoutes(m); !missing.empty()) {
    throw UnsetRoute(missing);
  }
}

void RunKorvale(Program& p) {
  InstallModes(p);
  RunLoop(p, kStartProgram);
}

}  // namespace korvale
