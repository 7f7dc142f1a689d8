#pragma once
// The work that layers above the frame do inside a step of the frame or of
// another layer, and that returns to it: start-up stages, the dialogues of
// menu options G and H, refilling a slot, reading a saved position, and the
// link of a remote game. The app implements it (app/app.h); tests wrap that
// implementation to replace one hook.

namespace korvale {

class Program;
struct ProgramState;

class ModeHooks {
 public:
  virtual ~ModeHooks() = default;

  // Start-up stages, in this order.
  virtual void LoadSpecification(Program& p) = 0;
  virtual void FindDealFiles(Program& p) = 0;
  virtual void TitleScreens(Program& p) = 0;

  // Menu options G and H; the menu loop carries on after them.
  virtual void DealsPerCycle(Program& p) = 0;
  virtual void StartingDeal(Program& p) = 0;

  // Continuous mode: writes the finished slot's result and refills it.
  virtual void RefillSlot(Program& p) = 0;

  // Reads the saved position of `into`'s GameName into `into`, changing
  // nothing on the disk; false when there is none or it is damaged.
  virtual bool ReadPosition(Program& p, ProgramState& into) = 0;

  // The remote game's link: drops it (nothing sent), tells the partner the
  // game ends when it is open, and the talk after each deal.
  virtual void CloseLink(Program& p) = 0;
  virtual void SendQuit(Program& p) = 0;
  virtual void MessageBoard(Program& p) = 0;
};

}  // namespace korvale
