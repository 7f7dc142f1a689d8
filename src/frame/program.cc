#include "frame/program.h"

namespace korvale {

std::string MissingRoutes(const Modes& m) {
  std::string missing;
  auto need = [&](bool set, const char* name) {
    if (set) return;
    if (!missing.empty()) missing += ", ";
    missing += name;
  };
  need(m.random_practice.IsSet(), "random_practice");
  need(m.game1.IsSet(), "game1");
  need(m.game2.IsSet(), "game2");
  need(m.auxiliary_games.IsSet(), "auxiliary_games");
  need(m.help.IsSet(), "help");
  need(m.deals_per_cycle != nullptr, "deals_per_cycle");
  need(m.starting_deal != nullptr, "starting_deal");
  need(m.customisation.IsSet(), "customisation");
  need(m.load_specification != nullptr, "load_specification");
  need(m.find_deal_files != nullptr, "find_deal_files");
  need(m.next_slot.IsSet(), "next_slot");
  need(m.next_slot_advance.IsSet(), "next_slot_advance");
  need(m.play_slot.IsSet(), "play_slot");
  need(m.score_contract.IsSet(), "score_contract");
  need(m.after_deal.IsSet(), "after_deal");
  need(m.cycle_end.IsSet(), "cycle_end");
  need(m.refill_slot != nullptr, "refill_slot");
  need(m.quit_game.IsSet(), "quit_game");
  need(m.new_cycle.IsSet(), "new_cycle");
  need(m.results_summary.IsSet(), "results_summary");
  need(m.print_retry.IsSet(), "print_retry");
  need(m.read_position != nullptr, "read_position");
  return missing;
}

}  // namespace korvale
