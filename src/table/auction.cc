#include "table/auction.h"

#include <string>

#include "frame/program.h"
#include "frame/screen_services.h"
#include "platform/keyboard.h"
#include "table/bid_entry.h"
#include "table/contract.h"
#include "table/scripted_calls.h"
#include "table/table_display.h"

namespace korvale {
namespace {

constexpr int kGridColumns[5] = {0, 6, 13, 21, 28};
// Every valid call text fits in five cells; a longer text from the link is
// cut so that it cannot run into the next cell.
constexpr std::size_t kCallWidth = 5;

int CellRow(int cell) { return 15 + (cell - 1) / 4; }
int CellColumn(int cell) { return kGridColumns[(cell - 1) % 4 + 1]; }

// Where a visit of the auction goes on to.
struct AuctionRoutes {
  Step next_visit;     // playing alone, after a North or South call
  Step contract_made;  // the auction is over
  Step quit;           // Alt+S, or the partner's "QUIT"
};

class AuctionWalk {
 public:
  // `partner_seat` is empty playing alone.
  AuctionWalk(Console& p, AuctionCursor& cursor, Statistics& stats,
              const std::string& partner_seat, Cycle& cycle,
              AuctionRoutes routes, CallExchange* link)
      : p_(p),
        cursor_(cursor),
        stats_(stats),
        partner_seat_(partner_seat),
        slot_(cycle.CurrentSlotRef()),
        deal_(cycle.CurrentDeal),
        routes_(routes),
        link_(link) {}

  Step Run() {
    int dealer = SeatFromName(deal_.DealerName);
    if (dealer == 0) dealer = SeatNumber(deal_.TurnLetter.empty() ? ' ' : deal_.TurnLetter[0]);
    if (dealer == 0) dealer = kWest;  // a damaged record names no dealer
    const char dealer_letter = SeatLetter(dealer);
    deal_.TurnLetter = std::string(1, dealer_letter);

    InverseColours(p_);
    p_.screen.Locate(14, 5);
    p_.screen.Print(" WEST   NORTH   EAST   SOUTH ");
    HighlightColours(p_);

    if (IsNorthSouth(dealer_letter) && Text(dealer).empty()) {
      ScriptedCallTurn(deal_, slot_, dealer, dealer_letter);
    }
    if (Remote()) ShowHandToCall(p_, deal_, partner_seat_, kAuctionHandColumn);
    ShowBidKeys(p_);

    for (int cell = dealer; cell <= kLastCell; ++cell) {
      const char seat = SeatLetter((cell - 1) % 4 + 1);
      deal_.TurnLetter = std::string(1, seat);
      cursor_.InAuction = true;
      cursor_.AuctionRound = (cell - 1) / 4;
      cursor_.AuctionSeat = (cell - 1) % 4 + 1;

      if (!Text(cell).empty()) {
        ShowCell(cell, true);
        if (!Remote()) continue;  // its end tests were run when it was made
      } else if (!IsNorthSouth(seat)) {
        ObtainCall(cell, seat);
      } else {
        MakeNorthSouthCall(deal_, slot_, cell, seat);
        if (Remote()) ShowCell(cell, true);
      }

      const bool solo_opponent = !Remote() && IsNorthSouth(seat);
      if (cell < 4) {
        if (solo_opponent) return Leave(routes_.next_visit);
        continue;
      }
      if (ClosesAuction(slot_.AuctionCells, cell)) return Close(cell, seat);
      if (solo_opponent) return Leave(routes_.next_visit);
    }
    return Overflow();
  }

 private:
  bool Remote() const { return link_ != nullptr; }
  std::string& Text(int cell) {
    return slot_.AuctionCells[static_cast<std::size_t>(cell)];
  }

  Step Leave(Step next) {
    cursor_.InAuction = false;
    return next;
  }

  // The call without its seat letter at the cell's place in the grid; with
  // `note`, a scripted call marked "*" also shows the kind of the call.
  void ShowCell(int cell, bool note) {
    const std::string& text = Text(cell);
    if (note && text.size() >= 2 && text[text.size() - 2] == '*') {
      p_.screen.Colour(p_.palette.HighlightColour, p_.palette.TextColour);
      p_.screen.Locate(5, 15);
      p_.screen.Print(" * ");
      HighlightColours(p_);
      p_.screen.Print(" " + deal_.ScriptedKind);
    }
    std::string shown = text.substr(0, text.size() - 1).substr(0, kCallWidth);
    p_.screen.WriteCells(CellRow(cell), CellColumn(cell), shown,
                         p_.screen.CurrentAttr());
  }

  void ObtainCall(int cell, char seat) {
    std::string& text = Text(cell);
    if (Remote() && partner_seat_ == std::string(1, seat)) {
      std::string call;
      const char partner = partner_seat_.empty() ? ' ' : partner_seat_[0];
      while (call.empty()) {
        call = link_->ReceiveCall(slot_.AuctionCells, cell, partner);
      }
      if (call == kQuitItem) {
        // The partner has ended the game; nothing is sent back.
        text.clear();
        throw Transfer{routes_.quit, QuitBy::kPartner};
      }
      text = call;
      p_.keyboard.FlushTypeAhead();
      ShowCell(cell, false);
      return;
    }
    if (!Remote()) ShowHandToCall(p_, deal_, partner_seat_, kAuctionHandColumn);
    for (;;) {
      EnterCall(p_, slot_, cell, seat, CellRow(cell), CellColumn(cell),
                stats_.SessionCalls, routes_.quit);
      if (!text.empty()) break;
      p_.screen.Beep();
    }
    ++stats_.GameCalls;
    ++stats_.SessionCalls;
    if (Remote()) link_->SendCall(text);
  }

  // Three passes in a row after a call: the contract and the closing display.
  Step Close(int cell, char seat) {
    if (IsNorthSouth(seat)) {
      // Playing alone the opponents' calls are not shown as they are made.
      p_.screen.WriteCells(CellRow(cell), CellColumn(cell),
                           Text(cell).substr(0, 4), p_.screen.CurrentAttr());
    }
    slot_.SlotContract = DetermineContract(slot_.AuctionCells, cell);
    return ClosingDisplay();
  }

  // All 36 cells are filled and the auction has not ended.
  Step Overflow() {
    p_.screen.Locate(20, 40);
    p_.screen.Print("  The contract award is being determined");
    p_.screen.Locate(21, 40);
    p_.screen.Print("by the final bid made. Your auction has");
    p_.screen.Locate(22, 40);
    p_.screen.Print("depleted the allocated bidding fields.");
    slot_.SlotContract = OverflowContract(slot_.AuctionCells);
    return ClosingDisplay();
  }

  Step ClosingDisplay() {
    for (int row = 7; row <= 12; ++row) {
      p_.screen.Locate(row, 1);
      p_.screen.Print(std::string(30, ' '));
    }
    ShowHand(p_, deal_, 8, 1, "WEST");
    ShowHand(p_, deal_, 24, 5, "EAST");
    return Leave(routes_.contract_made);
  }

  Console& p_;
  AuctionCursor& cursor_;
  Statistics& stats_;
  const std::string& partner_seat_;
  Slot& slot_;
  Deal& deal_;
  const AuctionRoutes routes_;
  CallExchange* link_;
};

}  // namespace

bool CellHoldsCall(const AuctionCursor& auction, const Cycle& cycle) {
  if (!auction.InAuction) return false;
  if (cycle.CurrentSlot < 1 ||
      cycle.CurrentSlot >= static_cast<int>(cycle.Slots.size())) {
    return false;
  }
  int index = 4 * auction.AuctionRound + auction.AuctionSeat;
  if (index < 1 || index >= kAuctionCells) return false;
  return cycle.Slots[static_cast<size_t>(cycle.CurrentSlot)]
             .AuctionCells[static_cast<size_t>(index)]
             .size() > 3;
}

namespace {

Step Walk(Program& p, CallExchange* link) {
  ProgramState& st = p.st;
  const AuctionRoutes routes{p.routes[Route::kNextSlotAdvance],
                             p.routes[Route::kScoreContract], p.routes[Route::kQuitGame]};
  return AuctionWalk(p, st.auction, st.stats, st.game.PartnerSeat, st.cycle,
                     routes, link)
      .Run();
}

}  // namespace

Step PlayAuction(Program& p) { return Walk(p, nullptr); }

Step PlayRemoteAuction(Program& p, CallExchange& link) {
  return Walk(p, &link);
}

Step PlaySlot(Program& p) {
  DrawDealScreen(p, p.files, p.st.game, p.st.cycle);
  return PlayAuction(p);
}

}  // namespace korvale
