#include "app/app.h"

#include "frame/startup.h"

namespace korvale {

void InstallModes(Program& p) {}

void RunKorvale(Program& p) {
  InstallModes(p);
  RunLoop(p, kStartProgram);
}

}  // namespace korvale
