#include "frame/error_trap.h"

#include "frame/keys.h"
#include "frame/main_menu.h"
#include "frame/program.h"
#include "frame/screen_services.h"

namespace korvale {

namespace {

Step GeneralRecovery(Program& p, const RuntimeFault& fault) {
  for (int row = 22; row <= 24; ++row) ClearToLineEnd(p, row, 1);
  Screen& s = p.screen;
  s.Locate(22, 1);
  s.Print("C++ RUN-TIME ERROR CODE =");
  s.PrintNumber(fault.code);
  s.Print(" ERROR ADDRESS = ");
  s.PrintNumber(fault.address);
  s.Print(" ERRORLOCATION = " + p.st.ErrorLocation + ".");
  s.PrintLineEnd();
  s.Print("LOOK UP THE CODE IN THE README LIST OF RUN-TIME ERRORS; CORRECT IT "
          "IF POSSIBLE,");
  s.PrintLineEnd();
  s.Print("OTHERWISE REPORT ABOVE MESSAGE AND CIRCUMSTANCES TO VORNEX SOFTWARE.");
  WaitAnyKey(p);
  for (int number : {3, 4, 5}) p.files.Close(number);
  return kMainMenuFull;
}

}  // namespace

Step HandleError(Program& p, const RuntimeFault& fault) {
  return GeneralRecovery(p, fault);
}

}  // namespace korvale
