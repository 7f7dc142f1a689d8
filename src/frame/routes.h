#pragma once
// The routes between modes: where the main menu, the deal cycle, the table,
// the results and the error trap go next, when the step they go to belongs
// to a layer above theirs. A layer names a route; the app binds each route
// to its step once, at start-up (BindRoutes in app/app.cc).

#include <array>
#include <cstddef>
#include <string>

#include "frame/run_loop.h"

namespace korvale {

enum class Route {
  // Main-menu options that leave the menu loop.
  kRandomPractice,   // A
  kGame1,            // B
  kGame2,            // C
  kAuxiliaryGames,   // D
  kRemoteTerminal,   // E; unbound, the option returns to the menu
  kHelp,             // F
  kResultsSummary,   // I
  kCustomisation,    // J
  // The deal cycle, bidding table and results, which enter one another.
  kNextSlotAdvance,  // the next open slot after advancing CurrentSlot
  kPlaySlot,         // draw the current slot's deal and bid it
  kScoreContract,    // the auction of the current slot is over
  kAfterDeal,        // the award has been shown and counted
  kCycleEnd,         // no open slot is left
  // Where Alt+S, the partner's quit and the error trap continue.
  kQuitGame,
  kNewCycle,
  kPrintRetry,       // the printing step of a report
};
inline constexpr std::size_t kRouteCount = static_cast<std::size_t>(Route::kPrintRetry) + 1;

struct RouteEntry {
  const char* name;
  bool required;  // start-up refuses to run while a required route is unbound
  Step step;
};

// One entry for each Route, in the enum's order; every step unbound until
// BindRoutes fills them.
class Routes {
 public:
  Routes();

  const Step& operator[](Route route) const { return entries_[Index(route)].step; }
  Step& operator[](Route route) { return entries_[Index(route)].step; }
  const RouteEntry& Entry(Route route) const { return entries_[Index(route)]; }

 private:
  static std::size_t Index(Route route) { return static_cast<std::size_t>(route); }
  std::array<RouteEntry, kRouteCount> entries_;
};

// The names of the required routes that are unbound, in the enum's order and
// separated by ", "; empty when the table is complete.
std::string MissingRoutes(const Routes& routes);

}  // namespace korvale
