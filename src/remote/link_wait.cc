#include "remote/link_wait.h"

#include "frame/program.h"

namespace korvale {

void WaitForKeyOrLink(Console& p, Link& link) {
  p.display.Show(p.screen);
  // Set only for this wait: a link left readable (a partner gone) must not
  // wake the waits of the rest of the program for ever.
  p.keyboard.SetExtraWakeFd(link.WakeFd());
  struct Reset {
    Keyboard& keyboard;
    ~Reset() { keyboard.SetExtraWakeFd(-1); }
  } reset{p.keyboard};
  p.keyboard.WaitForKey(-1);
}

}  // namespace korvale
