#pragma once
// What crosses the link in a remote game. Items are a double quote, the
// text, a double quote, CR and LF: the call just made ("PassW", "1 HE",
// "D'bleW") or "QUIT". North and South never cross: both programs make
// those calls themselves from the same deal.
//
// Reading: an item starts at a double quote and runs to the next one; it
// holds at most 255 characters. The line end after it is taken with it. A
// line end outside an item is an empty item, which the receiver skips;
// other bytes outside an item (message-board keys that arrived after the
// board had closed) are dropped. Every wait blocks in
// poll on the link and the keyboard together; keys typed during it are
// dropped.
//
// A call from the partner is checked before it is stored: it must be a
// well-formed call of the partner's seat that is legal in the cell being
// waited for. Anything else is a protocol fault, handled as a lost link
// (code 25): the position is saved, and row 24 gives the reason.

#include <memory>
#include <string>
#include <string_view>

#include "frame/run_loop.h"
#include "table/auction.h"
#include "table/contract.h"

namespace korvale {

class Console;
class Link;
class Program;

// The open link of the game; code 25 when it is not open.
Link& GameLink(const std::unique_ptr<Link>& link);

void SendCall(Link& link, std::string_view call);
void SendQuit(Link& link);
// The next item, "" for the empty item of a line end. Waits until a
// complete item has arrived.
std::string ReadItem(Console& p, Link& link);
// The partner's next call for `cell` of the auction `cells`, or "QUIT".
std::string ReceiveCall(Console& p, Link& link, const AuctionCellArray& cells,
                        int cell, char partner_seat);

// Why the partner's `call` cannot go into `cell`: "" when it can.
std::string CallFault(const AuctionCellArray& cells, int cell,
                      char partner_seat, std::string_view call);

// Drops the link (the port is closed); nothing is sent.
void CloseLink(Program& p);

// Draws and bids the current slot: with the partner over the link in a
// remote game, alone otherwise.
Step PlayAnySlot(Program& p);
inline constexpr Step kPlayAnySlot{"PlayAnySlot", PlayAnySlot};

}  // namespace korvale
