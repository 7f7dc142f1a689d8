#pragma once
// The whole program wired together: the modes of every layer entered from
// the frame's menu and start-up.

#include "frame/mode_hooks.h"
#include "frame/program.h"
#include "frame/routes.h"

namespace korvale {

// The hooks of every layer, each forwarding to the function that does the
// work; a test overrides one to put its own in its place.
class KorvaleHooks : public ModeHooks {
 public:
  void LoadSpecification(Program& p) override;
  void FindDealFiles(Program& p) override;
  void TitleScreens(Program& p) override;
  void DealsPerCycle(Program& p) override;
  void StartingDeal(Program& p) override;
  void RefillSlot(Program& p) override;
  bool ReadPosition(Program& p, ProgramState& into) override;
  void CloseLink(Program& p) override;
  void SendQuit(Program& p) override;
  void MessageBoard(Program& p) override;
};

// Binds every route to its step; throws UnsetRoute naming any required
// route left unbound.
void BindRoutes(Routes& routes);

// Runs the program from start-up to exit on the given devices.
void RunKorvale(Program& p);

}  // namespace korvale
