#pragma once
// The one wait of remote play: the screen is shown, then the program blocks
// in poll until a key is pending or the link has something (bytes, or the
// partner gone). Never a busy loop.

namespace korvale {

class Console;
class Program;
class Link;

void WaitForKeyOrLink(Console& p, Link& link);

}  // namespace korvale
