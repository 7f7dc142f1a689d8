/*
 * Checks MissingRoutes. With BindRoutes it reports nothing, and with an empty table it starts with
 * random_practice. Unbinding one route names that route only when it is required. Route names must
 * be unique, and several missing routes are joined with ", " in route order.
 */
#include "frame/routes.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/app.h"

namespace korvale {
namespace {

TEST(Routes, TheCheckNamesEveryRequiredRouteLeftUnbound) {
  Routes bound;
  BindRoutes(bound);
  EXPECT_EQ(MissingRoutes(bound), "");
  EXPECT_EQ(MissingRoutes(Routes{}).find("random_practice"), 0u);

  std::set<std::string> names;
  for (std::size_t i = 0; i < kRouteCount; ++i) {
    const Route route = static_cast<Route>(i);
    const RouteEntry& entry = bound.Entry(route);
    EXPECT_TRUE(names.insert(entry.name).second) << "two routes named " << entry.name;
    Routes partial = bound;
    partial[route] = Step{};
    EXPECT_EQ(MissingRoutes(partial), entry.required ? entry.name : "") << entry.name;
  }

  Routes partial = bound;
  partial[Route::kAfterDeal] = Step{};
  partial[Route::kQuitGame] = Step{};
  EXPECT_EQ(MissingRoutes(partial), "after_deal, quit_game");
}

}  // namespace
}  // namespace korvale
