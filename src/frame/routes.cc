/*
 * Gives each Route a name and a required flag, and checks at compile time that the table matches
 * the enum's size and order. Routes keeps one RouteEntry per route, with its step unbound at
 * first. MissingRoutes reports the required routes that are still unbound.
 */
#include "frame/routes.h"

namespace korvale {

namespace {

struct RouteName {
  Route route;
  const char* name;
  bool required;
};

constexpr RouteName kRouteNames[] = {
    {Route::kRandomPractice, "random_practice", true},
    {Route::kGame1, "game1", true},
    {Route::kGame2, "game2", true},
    {Route::kAuxiliaryGames, "auxiliary_games", true},
    {Route::kRemoteTerminal, "remote_terminal", false},
    {Route::kHelp, "help", true},
    {Route::kResultsSummary, "results_summary", true},
    {Route::kCustomisation, "customisation", true},
    {Route::kNextSlotAdvance, "next_slot_advance", true},
    {Route::kPlaySlot, "play_slot", true},
    {Route::kScoreContract, "score_contract", true},
    {Route::kAfterDeal, "after_deal", true},
    {Route::kCycleEnd, "cycle_end", true},
    {Route::kQuitGame, "quit_game", true},
    {Route::kNewCycle, "new_cycle", true},
    {Route::kPrintRetry, "print_retry", true},
};
static_assert(std::size(kRouteNames) == kRouteCount, "a route without a name");

// Routes indexes its array by the enum value, so row i must hold Route i, or a name would be
// reported against the wrong route.
constexpr bool InEnumOrder() {
  for (std::size_t i = 0; i < kRouteCount; ++i) {
    if (static_cast<std::size_t>(kRouteNames[i].route) != i) return false;
  }
  return true;
}
static_assert(InEnumOrder(), "kRouteNames must follow the order of Route");

}  // namespace

Routes::Routes() {
  for (std::size_t i = 0; i < kRouteCount; ++i) {
    // Step{} has no function and ends_program false, so IsSet() stays false until the route is
    // bound.
    entries_[i] = RouteEntry{kRouteNames[i].name, kRouteNames[i].required, Step{}};
  }
}

std::string MissingRoutes(const Routes& routes) {
  std::string missing;
  for (std::size_t i = 0; i < kRouteCount; ++i) {
    const RouteEntry& entry = routes.Entry(static_cast<Route>(i));
    // Unrequired routes are skipped whether bound or not; in the table only remote_terminal is
    // one.
    if (!entry.required || entry.step.IsSet()) continue;
    if (!missing.empty()) missing += ", ";
    // With help and print_retry unbound, the result is "help, print_retry".
    missing += entry.name;
  }
  return missing;
}

}  // namespace korvale
