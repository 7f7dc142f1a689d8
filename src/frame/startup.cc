/*
 * Starts the program in a fixed order: driver, entry character sets, error trap, colours, key
 * filter, then the hooks for the specification, deal files and title screens. It then hands the
 * run loop the main menu. ExitProgram undoes the console state and returns kEndProgram to stop the
 * loop.
 */
#include "frame/startup.h"

#include "frame/error_trap.h"
#include "frame/field_editors.h"
#include "frame/keys.h"
#include "frame/main_menu.h"
#include "frame/open_files.h"
#include "frame/program.h"
#include "frame/screen_services.h"
#include "platform/keyboard.h"

namespace korvale {

std::string CurrentPathOf(Disk& disk) {
  const int drive = disk.DefaultDrive();
  std::string prefix;
  // Drives 0 to 2 become A: to C:. Drive 2 with directory BRIDGE gives C:\BRIDGE\, and with an
  // empty directory C:\. Drive 3 with BRIDGE gives \BRIDGE\.
  if (drive >= 0 && drive <= 2) prefix = std::string(1, static_cast<char>('A' + drive)) + ":";
  std::string directory = TrimRight(disk.CurrentDirectory());
  if (!directory.empty()) directory += '\\';
  return prefix + "\\" + directory;
}

Step StartProgram(Program& p) {
  ProgramState& st = p.st;
  InstallDriver(p);
  p.entry.Digits = "0123456789";
  p.entry.Letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ ";
  p.entry.Punctuation = "`~!@#$%^&*()_-+=|\\[{]};:',<.>/?";
  InstallErrorTrap(p);
  NormalColours(p);  // the 80-column colour text mode
  p.screen.Clear();
  FillKeyFilterTable(p);
  p.hooks.LoadSpecification(p);
  // Set again so the colours follow the palette as LoadSpecification left it.
  NormalColours(p);
  st.game.CurrentPath = CurrentPathOf(p.disk);
  p.hooks.FindDealFiles(p);
  st.cycle.ResizeSlots(10);
  st.cycle.CurrentSlot = 1;
  p.keyboard.SetLockState(lock::kNum);
  p.hooks.TitleScreens(p);
  return kMainMenuFull;
}

Step ExitProgram(Program& p) {
  NormalColours(p);
  p.screen.Clear();
  p.files.CloseAll();
  p.keyboard.SetLockState(0);
  RemoveDriver(p);
  return kEndProgram;
}

}  // namespace korvale
