#include "frame/error_trap.h"

#include "frame/keys.h"
#include "frame/main_menu.h"
#include "frame/program.h"
#include "frame/screen_services.h"
#include "frame/startup.h"

namespace korvale {

namespace {

// The files opened for one operation; the deal files and the game file stay.
void CloseWorkFiles(OpenFiles& files) {
  for (int number : {kLinkFile, kWorkFile, kTextFile}) files.Close(number);
}

Step CommunicationLost(Program& p, const RuntimeFault& fault) {
  ProgramState& st = p.st;
  const std::string what = fault.reason.empty() ? "COMMUNICATION LOST" : fault.reason;
  ShowLine(p, what + " - STRIKE ANY KEY TO SAVE POSITION", 24, 1, p.palette.TextColour);
  WaitAnyKey(p);
  // QuitGame empties the cell being entered; no "QUIT" goes to a partner
  // who can no longer hear it.
  p.files.Close(kLinkFile);
  p.hooks.CloseLink(p);
  st.link.quit_by = QuitBy::kLinkLost;
  return p.routes[Route::kQuitGame];
}

Step DiskFull(Program& p) {
  ProgramState& st = p.st;
  ShowLine(p, "DISK FULL - REPLACE DISKETTE IN DRIVE ", 24, 1, p.palette.TextColour);
  // An empty personal directory is the current one: it is named, not left
  // as "DRIVE .". A long host path keeps its end, which tells most.
  std::string where = st.game.PersonalDirectory.empty()
                          ? p.disk.DirectoryName("")
                          : st.game.PersonalDirectory;
  constexpr size_t kRoom = 80 - 39;  // columns 39-80, the full stop included
  if (where.size() + 1 > kRoom) where = "..." + where.substr(where.size() - (kRoom - 4));
  PutTextDirect(p, 0, where + ".", 24, 39, AttributeFor(p.palette, p.palette.TextColour));
  WaitAnyKey(p);
  return kMainMenuKeep;
}

Step OutOfMemory(Program& p) {
  ShowLine(p, "YOU DO NOT HAVE ENOUGH MEMORY TO PLAY THE REQUESTED DEALS/CYCLE",
           23, 1, p.palette.TextColour);
  ShowLine(p, "IT IS NECESSARY TO REBOOT THE PROGRAM", 24, 1, p.palette.TextColour);
  WaitAnyKey(p);
  return kExitProgram;
}

Step PrinterNotOn(Program& p) {
  ShowLine(p, "PRINTER NOT ON - DO YOU WANT TO CONTINUE? (Y/N)", 25, 1,
           p.palette.TextColour);
  if (ChooseKey(p, "YN", 1) == "Y" && p.routes[Route::kPrintRetry].IsSet()) return p.routes[Route::kPrintRetry];
  p.st.report.PrintingOn = false;
  return kMainMenuKeep;
}

Step GeneralRecovery(Program& p, const RuntimeFault& fault) {
  for (int row = 22; row <= 24; ++row) ClearToLineEnd(p, row, 1);
  Screen& s = p.screen;
  s.Locate(22, 1);
  // The first line never wraps: the location is cut to what the row holds.
  std::string line = "C++ ERROR CODE =" + Screen::NumberForm(fault.code) +
                     " ERROR ADDRESS = " + Screen::NumberForm(fault.address) +
                     " ERRORLOCATION = ";
  std::string location = p.st.ErrorLocation;
  if (line.size() + location.size() + 1 > 79) {
    location.resize(line.size() < 78 ? 78 - line.size() : 0);
  }
  s.Print(line + location + ".");
  s.PrintLineEnd();
  s.Print("LOOK UP THE CODE IN THE README LIST OF RUN-TIME ERRORS; CORRECT IT "
          "IF POSSIBLE,");
  s.PrintLineEnd();
  s.Print("OTHERWISE REPORT ABOVE MESSAGE AND CIRCUMSTANCES TO VORNEX SOFTWARE.");
  WaitAnyKey(p);
  CloseWorkFiles(p.files);
  return kMainMenuFull;
}

}  // namespace

void InstallErrorTrap(Program& p) { p.error_handler = HandleError; }

Step HandleError(Program& p, const RuntimeFault& fault) {
  ProgramState& st = p.st;
  if (st.link.LinkMode && fault.IsDeviceFailure()) {
    return CommunicationLost(p, fault);
  }
  if (fault.IsDiskFull()) return DiskFull(p);
  if (fault.IsOutOfMemory()) return OutOfMemory(p);
  if (fault.IsPrinterFailure()) return PrinterNotOn(p);
  // A missing position is no fault: RestorePosition reports it. Any
  // missing file that reaches the trap (MISCDATA, COMMENT) is a failure the
  // user must see.
  if (fault.IsDiskNotReady()) {
    // The drive searches handle their own drives; elsewhere a drive that is
    // not ready returns silently to the menu.
    CloseWorkFiles(p.files);
    return kMainMenuFull;
  }
  return GeneralRecovery(p, fault);
}

}  // namespace korvale
