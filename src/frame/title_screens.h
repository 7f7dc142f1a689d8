#pragma once
// The screens between start-up and the main menu: the title with the
// maker's banner, the credits, and the personal messages of THANK.YOU and P.

#include <string_view>
#include "frame/console.h"
#include "frame/program_state.h"

namespace korvale {

class Console;
class Disk;
class Program;

// A THANK.YOU is shown only when its first item holds this phrase; any
// other is deleted unseen.
inline constexpr std::string_view kThankYouMarker = "WITH THANKS FROM VORNEX";

// The banner and "P R E S E N T S", then a 2-second pause; keys typed
// meanwhile stay pending.
void TitleScreen(Console& p);
// The program title and the source of the deals, until any key.
void CreditsScreen(Console& p);
// THANK.YOU (then deleted) and P, each item on its own row, each file
// followed by the any-key prompt. A missing or unreadable file is skipped
// without a word; the error trap is installed again at the end.
void PersonalMessages(Program& p);

// All three, in that order: the start-up stage before the main menu.
void TitleScreens(Program& p);

}  // namespace korvale
