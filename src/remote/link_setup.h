#pragma once
// Menu option E: the set-up of a remote game. The game is named; an
// existing remote game is recognised by the partner line of its saved
// position; a new one asks the local seat and the partner's name. The
// serial settings start from the defaults every time and may be changed on
// the settings screen; then the link is opened and the named game entered
// with LinkMode set. Nothing is exchanged during the set-up.

#include <memory>
#include <string>

#include "frame/run_loop.h"
#include "remote/link_settings.h"
#include "frame/console.h"
#include "frame/program_state.h"

namespace korvale {

class Link;
class LinkPort;
class Program;

Step RemoteSetup(Program& p);
inline constexpr Step kRemoteSetup{"RemoteSetup", RemoteSetup};

// Opens `link` on the serial port with the settings: 0, or the error code
// of the failure (55 when a link is already open in this run, 68 when the
// machine has no serial port).
int OpenLink(LinkPort* port, std::unique_ptr<Link>& link,
             const LinkSettings& settings);

// The settings screen: items 1 to 5 changed one at a time, each checked;
// Escape ends it.
void SettingsScreen(Console& p, LinkSettings& settings);

}  // namespace korvale
