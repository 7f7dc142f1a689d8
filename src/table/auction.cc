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

class AuctionWalk {
 public:
  AuctionWalk(Program& p, CallExchange* link)
      : p_(p),
        st_(p.st),
        slot_(p.st.CurrentSlotRef()),
        deal_(p.st.CurrentDeal),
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
    if (Remote()) ShowHandToCall(p_, kAuctionHandColumn);
    ShowBidKeys(p_);

    for (int cell = dealer; cell <= kLastCell; ++cell) {
      const char seat = SeatLetter((cell - 1) % 4 + 1);
      deal_.TurnLetter = std::string(1, seat);
      st_.InAuction = true;
      st_.AuctionRound = (cell - 1) / 4;
      st_.AuctionSeat = (cell - 1) % 4 + 1;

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
        if (solo_opponent) return Leave(p_.routes[Route::kNextSlotAdvance]);
        continue;
      }
      if (ClosesAuction(slot_.AuctionCells, cell)) return Close(cell, seat);
      if (solo_opponent) return Leave(p_.routes[Route::kNextSlotAdvance]);
    }
    return Overflow();
  }

 private:
  bool Remote() const { return link_ != nullptr; }
  std::string& Text(int cell) {
    return slot_.AuctionCells[static_cast<std::size_t>(cell)];
  }

  Step Leave(Step next) {
    st_.InAuction = false;
    return next;
  }

  // The call without its seat letter at the cell's place in the grid; with
  // `note`, a scripted call marked "*" also shows the kind of the call.
  void ShowCell(int cell, bool note) {
    const std::string& text = Text(cell);
    if (note && text.size() >= 2 && text[text.size() - 2] == '*') {
      p_.screen.Colour(st_.HighlightColour, st_.TextColour);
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
    if (Remote() && st_.PartnerSeat == std::string(1, seat)) {
      std::string call;
      while (call.empty()) call = link_->ReceiveCall(p_);
      if (call == kQuitItem) {
        // The partner has ended the game; nothing is sent back.
        text.clear();
        st_.KeyResult.clear();
        st_.LastKeyCode = 0;
        throw Transfer{p_.routes[Route::kQuitGame]};
      }
      text = call;
      p_.keyboard.FlushTypeAhead();
      ShowCell(cell, false);
      return;
    }
    if (!Remote()) ShowHandToCall(p_, kAuctionHandColumn);
    for (;;) {
      EnterCall(p_, slot_, cell, seat, CellRow(cell), CellColumn(cell));
      if (!text.empty()) break;
      p_.screen.Beep();
    }
    ++st_.GameCalls;
    ++st_.SessionCalls;
    if (Remote()) link_->SendCall(p_, text);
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
    ShowHand(p_, 8, 1, "WEST");
    ShowHand(p_, 24, 5, "EAST");
    return Leave(p_.routes[Route::kScoreContract]);
  }

  Program& p_;
  ProgramState& st_;
  Slot& slot_;
  Deal& deal_;
  CallExchange* link_;
};

}  // namespace

Step PlayAuction(Program& p) { return AuctionWalk(p, nullptr).Run(); }

Step PlayRemoteAuction(Program& p, CallExchange& link) {
  return AuctionWalk(p, &link).Run();
}

Step PlaySlot(Program& p) {
  DrawDealScreen(p);
  return PlayAuction(p);
}

}  // namespace korvale
