/*
 * Ties every layer into one runnable program. KorvaleHooks passes each frame hook on to the
 * function in its own layer, BindRoutes fills the route table with each mode's step, and
 * RunKorvale binds the routes and then drives the step loop from start-up. Routes must be bound
 * before RunLoop, since steps reach other modes through the table; a route may be rebound after
 * BindRoutes to replace one step.
 */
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

void KorvaleHooks::LoadSpecification(Program& p) { korvale::LoadSpecification(p); }
void KorvaleHooks::FindDealFiles(Program& p) { korvale::FindDealFiles(p); }
void KorvaleHooks::TitleScreens(Program& p) { korvale::TitleScreens(p); }
// Option G: the deals per cycle alone, without the mistakes question.
void KorvaleHooks::DealsPerCycle(Program& p) {
  DealsPerCycleDialogue(p, p.st.game, p.st.cycle, /*may_leave=*/false,
                        /*ask_mistakes=*/false);
}
void KorvaleHooks::StartingDeal(Program& p) {
  StartingDealDialogue(p, p.st.game, p.st.cycle, /*may_leave=*/false);
}
void KorvaleHooks::RefillSlot(Program& p) { korvale::RefillSlot(p); }
bool KorvaleHooks::ReadPosition(Program& p, ProgramState& into) {
  return korvale::ReadPosition(p, into);
}
void KorvaleHooks::CloseLink(Program& p) { korvale::CloseLink(p); }
// Nothing is sent when p.link is empty, so a game without a remote partner skips the quit message.
void KorvaleHooks::SendQuit(Program& p) {
  if (p.link) korvale::SendQuit(*p.link);
}
void KorvaleHooks::MessageBoard(Program& p) { korvale::MessageBoard(p); }

void BindRoutes(Routes& routes) {
  routes[Route::kRandomPractice] = kStartRandomPractice;
  routes[Route::kGame1] = kOpenNamedGame;
  routes[Route::kGame2] = kOpenNamedGame;
  routes[Route::kAuxiliaryGames] = kAuxiliaryGameScreen;
  routes[Route::kRemoteTerminal] = kRemoteSetup;
  routes[Route::kHelp] = kHelpScreens;
  routes[Route::kResultsSummary] = kResultsSummary;
  routes[Route::kCustomisation] = kCustomiseSpecifications;

  routes[Route::kNextSlotAdvance] = kNextSlotAdvance;
  routes[Route::kPlaySlot] = kPlayAnySlot;
  routes[Route::kScoreContract] = kScoreContract;
  routes[Route::kAfterDeal] = kAfterDeal;
  routes[Route::kCycleEnd] = kCycleEnd;

  routes[Route::kQuitGame] = kQuitGame;
  routes[Route::kNewCycle] = kNewCycle;
  routes[Route::kPrintRetry] = kReportPrintRetry;

  // The check runs after every assignment, so a route left out above is reported at binding time,
  // through UnsetRoute carrying the names MissingRoutes returned, not when a step first looks it
  // up.
  if (std::string missing = MissingRoutes(routes); !missing.empty()) {
    throw UnsetRoute(missing);
  }
}

// The routes are bound first because the steps reached from kStartProgram find the other modes
// through p.routes.
void RunKorvale(Program& p) {
  BindRoutes(p.routes);
  RunLoop(p, kStartProgram);
}

}  // namespace korvale
