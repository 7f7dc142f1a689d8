/*
 * Carries calls between the two programs over the serial link. SendItem frames text in quotes
 * followed by CR LF. ReadItem is a byte-level state machine: it peeks at what is waiting, consumes
 * only what it used, and blocks in WaitForKeyOrLink when nothing has come. ReceiveCall skips empty
 * items, passes "QUIT" through unchecked, and checks any other item with CallFault, turning a
 * reason into a thrown device fault. LinkExchange adapts these functions to CallExchange, so
 * PlayAnySlot can run PlayRemoteAuction over the game's link.
 */
#include "remote/exchange.h"

#include "frame/program.h"
#include "platform/fault.h"
#include "platform/link.h"
#include "platform/text_items.h"
#include "remote/link_wait.h"
#include "table/auction.h"
#include "table/table_display.h"

namespace korvale {

namespace {

void SendItem(Link& link, std::string_view text) {
  std::string item;
  // Four extra bytes cover the two quotes and CR LF.
  item.reserve(text.size() + 4);
  item += '"';
  item += text;
  item += "\"\r\n";
  link.Write(item);
}

// The body is the call without its seat letter: "Pass", "D'ble", "ReDbl", or a level 1 to 7, a
// space and a strain, as in "1 H" or "7 NT".
bool WellFormed(std::string_view body) {
  if (body == "Pass" || body == "D'ble" || body == "ReDbl") return true;
  if (body.size() < 3 || body[0] < '1' || body[0] > '7' || body[1] != ' ') return false;
  std::string_view strain = body.substr(2);
  return strain == "C" || strain == "D" || strain == "H" || strain == "S" || strain == "NT";
}

[[noreturn]] void ProtocolFault(const std::string& reason) {
  RuntimeFault fault(fault::kDeviceFault, reason);
  // The reason is kept in the fault's reason field as well as being passed to the constructor.
  fault.reason = reason;
  throw fault;
}

class LinkExchange : public CallExchange {
 public:
  LinkExchange(Console& console, Link& link) : console_(console), link_(link) {}
  std::string ReceiveCall(const AuctionCellArray& cells, int cell,
                          char partner_seat) override {
    return korvale::ReceiveCall(console_, link_, cells, cell, partner_seat);
  }
  void SendCall(std::string_view call) override {
    korvale::SendCall(link_, call);
  }

 private:
  Console& console_;
  Link& link_;
};

}  // namespace

Link& GameLink(const std::unique_ptr<Link>& link) {
  if (!link) throw RuntimeFault(fault::kDeviceFault, "the link is not open");
  return *link;
}

void SendCall(Link& link, std::string_view call) { SendItem(link, call); }
void SendQuit(Link& link) { SendItem(link, kQuitItem); }

std::string ReadItem(Console& p, Link& link) {
  // The line end that follows an item is taken with it, so that it is not
  // left for the message board to show; the sender writes both at once.
  enum class State { kBefore, kInItem, kAfterQuote, kAfterReturn } state = State::kBefore;
  std::string item;
  for (;;) {
    const size_t waiting = link.Waiting();
    if (waiting == 0) {
      // Keys pressed while waiting are read and dropped.
      while (!p.keyboard.ReadKey().empty()) {
      }
      // Waiting is checked again after the keys are drained, so bytes that arrived meanwhile do
      // not cause a needless block.
      if (link.Waiting() == 0) WaitForKeyOrLink(p, link);
      continue;
    }
    // Bytes are peeked, and only those used are read, so bytes after an item stay on the link.
    // State and item live outside the loop, so an item split across arrivals is put together.
    const std::string bytes = link.Peek(waiting);
    size_t used = 0;
    for (; used < bytes.size(); ++used) {
      const char c = bytes[used];
      switch (state) {
        case State::kBefore:
          if (c == '"') {
            state = State::kInItem;
          } else if (c == '\r' || c == '\n') {
            // A line end outside an item is consumed and returned as the empty item; other bytes
            // before a quote are consumed at the bottom and dropped.
            link.Read(used + 1);
            return "";
          }
          break;
        case State::kInItem:
          if (c == '"') {
            state = State::kAfterQuote;
            break;
          }
          item.push_back(c);
          // At kMaxItemLength the item is returned without waiting for its closing quote; the rest
          // stays on the link.
          if (item.size() == kMaxItemLength) {
            link.Read(used + 1);
            return item;
          }
          break;
        case State::kAfterQuote:
          if (c != '\r' && c != '\n') {
            // A byte other than a line end after the closing quote is left unread for the next
            // item.
            link.Read(used);
            return item;
          }
          if (c == '\n') {
            link.Read(used + 1);
            return item;
          }
          // A CR may be followed by an LF, which is taken only if it is the next byte.
          state = State::kAfterReturn;
          break;
        case State::kAfterReturn:
          link.Read(c == '\n' ? used + 1 : used);
          return item;
      }
    }
    link.Read(used);
  }
}

std::string CallFault(const AuctionCellArray& cells, int cell, char partner_seat,
                      std::string_view call) {
  // The last character is the seat, so "PassW" checks the body "Pass" and the seat 'W'.
  if (call.size() < 2 || !WellFormed(call.substr(0, call.size() - 1))) {
    return "PARTNER SENT SOMETHING THAT IS NOT A CALL";
  }
  const char seat = call.back();
  // The local seat is the other one of East and West.
  const char own_seat = partner_seat == 'E' ? 'W' : 'E';
  if (seat == own_seat) return "PARTNER BIDS THE SAME SEAT AS YOU";
  if (seat != partner_seat) return "PARTNER SENT A CALL OF ANOTHER SEAT";
  if (cell < 1 || cell > kLastCell) return "PARTNER SENT A CALL AFTER THE AUCTION";
  // The call is tried on a copy with the call placed in cell, so the caller's auction is not
  // changed.
  AuctionCellArray with_call = cells;
  with_call[static_cast<size_t>(cell)] = std::string(call);
  const bool legal = IsBid(call)        ? BidIsSufficient(with_call, cell)
                     : IsDouble(call)   ? DoubleAllowed(with_call, cell)
                     : IsRedouble(call) ? RedoubleAllowed(with_call, cell)
                                        : true;
  if (!legal) {
    return IsBid(call) ? "PARTNER SENT AN INSUFFICIENT BID"
                       : "PARTNER SENT A CALL NOT ALLOWED HERE";
  }
  return "";
}

std::string ReceiveCall(Console& p, Link& link, const AuctionCellArray& cells,
                        int cell, char partner_seat) {
  std::string item;
  while (item.empty()) item = ReadItem(p, link);
  if (item == kQuitItem) return item;
  std::string reason = CallFault(cells, cell, partner_seat, item);
  // A reason becomes a thrown device fault, so a bad call is never returned.
  if (!reason.empty()) ProtocolFault(reason);
  return item;
}

void CloseLink(Program& p) { p.link.reset(); }

Step PlayAnySlot(Program& p) {
  // Outside LinkMode, the slot is played locally.
  if (!p.st.link.LinkMode) return PlaySlot(p);
  DrawDealScreen(p, p.files, p.st.game, p.st.cycle);
  // GameLink throws if the link is not open; the exchange only refers to the console and the link.
  LinkExchange exchange(p, GameLink(p.link));
  return PlayRemoteAuction(p, exchange);
}

}  // namespace korvale
