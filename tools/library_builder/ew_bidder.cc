#include "library_builder/ew_bidder.h"

#include "library_builder/bidding_system.h"

namespace korvale::libtool {

// First step: the auction engine is not written yet; every seat passes.
ReferenceAuction BidReference(const FullDeal& deal, std::string_view /*scripted_call*/,
                              const BiddingSystem& /*system*/) {
  ReferenceAuction auction;
  int seat = SeatOf(deal.dealer);
  for (int i = 0; i < 4; ++i, seat = (seat + 1) % 4) {
    auction.calls.push_back({SeatLetter(seat), "P", ""});
  }
  auction.contract = "PASS";
  return auction;
}

}  // namespace korvale::libtool
