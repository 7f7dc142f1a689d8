#include "table/scripted_calls.h"

#include <string>
#include <string_view>

#include "table/bid_entry.h"
#include "table/contract.h"

namespace korvale {
namespace {

std::string& Cell(Slot& slot, int cell) {
  return slot.AuctionCells[static_cast<std::size_t>(cell)];
}

// The cell text, "" for numbers below cell 1.
std::string_view Look(const Slot& slot, int cell) {
  if (cell < 1 || cell > kLastCell) return {};
  return slot.AuctionCells[static_cast<std::size_t>(cell)];
}

std::string PassBy(char seat) { return "Pass" + std::string(1, seat); }

bool IsScriptedSeat(const Deal& deal, char seat) {
  return deal.ScriptedSeat.size() == 1 && deal.ScriptedSeat[0] == seat;
}

// The strain of the scripted bid without its note mark.
std::string_view BareStrain(const Deal& deal) {
  std::string_view strain = deal.ScriptedStrain;
  if (!strain.empty() && strain.back() == '*') strain.remove_suffix(1);
  return strain;
}

bool KnownStrain(std::string_view strain) {
  return strain == "C" || strain == "D" || strain == "H" || strain == "S" ||
         strain == "NT";
}

std::string BidText(char level, const Deal& deal, char seat) {
  return std::string{level, ' '} + deal.ScriptedStrain + seat;
}

}  // namespace

void ScriptedCallTurn(const Deal& deal, Slot& slot, int cell, char seat) {
  slot.ScriptedBusy = true;
  slot.ScriptedPending = true;
  std::string& text = Cell(slot, cell);
  if (!IsScriptedSeat(deal, seat) || deal.NoScriptedCall) {
    text = PassBy(seat);
    slot.ScriptedBusy = false;
    slot.ScriptedPending = false;
    return;
  }
  if (!deal.ScriptedStrain.empty() && deal.ScriptedStrain[0] == 'X') {
    // A double needs an East-West bid to double. Until there is one the
    // seat passes and the double stays to come (both flags back to 0), so
    // it is made at the seat's first turn where the laws allow it: the
    // deal's awards assume it.
    if (DoubleAllowed(slot.AuctionCells, cell)) {
      text = "D'ble" + std::string(1, seat);
    } else {
      text = PassBy(seat);
      slot.ScriptedBusy = 0;
      slot.ScriptedPending = 0;
    }
    return;
  }
  const std::string& level = deal.ScriptedLevel;
  if (!KnownStrain(BareStrain(deal)) || level.size() != 1) {
    text = PassBy(seat);
    return;
  }
  if (level[0] >= '1' && level[0] <= '7') {
    text = BidText(level[0], deal, seat);
    CheckSufficient(slot, cell, SufficiencyMode::kScripted);
    return;
  }
  if (level[0] != 'X') {
    text = PassBy(seat);
    return;
  }
  // The cheapest level: from the right-hand opponent's bid, else the
  // left-hand opponent's, else 1; one higher when that is not enough. A bid
  // that would need level 3 or more is not made.
  char base = '1';
  if (IsBid(Look(slot, cell - 1))) {
    base = Look(slot, cell - 1)[0];
  } else if (cell > 3 && IsBid(Look(slot, cell - 3))) {
    base = Look(slot, cell - 3)[0];
  }
  text = BidText(base, deal, seat);
  if (!CheckSufficient(slot, cell, SufficiencyMode::kScriptedCheapest)) {
    ++base;
    text = BidText(base, deal, seat);
  }
  if (base > '2') text = PassBy(seat);
}

void ScriptedRaiseTurn(Deal& deal, Slot& slot, int cell, char seat) {
  std::string& text = Cell(slot, cell);
  std::string_view partner = Look(slot, cell - 2);
  const char raise = IsBid(partner) ? static_cast<char>(partner[0] + 1) : '0';
  if (raise < '2' || raise > '7' || !KnownStrain(BareStrain(deal))) {
    // The scripted call ended as a pass or a double: nothing to raise.
    text = PassBy(seat);
  } else {
    // Partner's bid was the last bid unless the right-hand opponent bid
    // since, so the raise stands exactly when it is sufficient: above the
    // opponent's level, or at that level in a higher strain.
    text = std::string{raise, ' '} + std::string(BareStrain(deal)) + seat;
    CheckSufficient(slot, cell, SufficiencyMode::kScripted);
  }
  deal.ScriptedRaise = false;
  slot.ScriptedPending = false;
}

void MakeNorthSouthCall(Deal& deal, Slot& slot, int cell, char seat) {
  if (slot.ScriptedPending && deal.ScriptedRaise &&
      !Look(slot, cell - 2).empty() && !IsScriptedSeat(deal, seat)) {
    ScriptedRaiseTurn(deal, slot, cell, seat);
  } else if (IsScriptedSeat(deal, seat) && !slot.ScriptedBusy &&
             !slot.ScriptedPending && !deal.NoScriptedCall) {
    ScriptedCallTurn(deal, slot, cell, seat);
  }
  // The automatic pass. The scripted seat is served above whenever its
  // call is due, and the dealer's first call is made before the auction is
  // walked, so every other North or South cell left empty is a pass: the
  // partner of a seat with a noted call to come passes rather than wait.
  if (Cell(slot, cell).empty()) Cell(slot, cell) = PassBy(seat);
}

}  // namespace korvale
