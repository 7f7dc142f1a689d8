#pragma once
// The East-West reference bidder: a real auction for a deal, East and West
// each seeing only their own hand and what the auction has shown, bidding by
// the rules of a system file (data/system.txt), North and South making their
// one scripted call at its turn and otherwise passing.
//
// The system file holds one rule per line, tried in file order; the first
// rule whose auction, call and conditions fit decides the call, and its
// meaning goes with the call. A player for whom no rule fits passes. The
// rule language is described at the top of data/system.txt.
//
// Close decisions. A decision is close when the rule that made it asks for a
// point count (the hand's own, or the side's together) and the hand sits on
// the edge of that range: one point less (or more) would have missed it.
// The auction is then bid again from that decision with the hand taken one
// point weaker (or stronger), every later decision by the rules as usual;
// the contract it reaches is an alternative. This covers invitations at the
// top or bottom of a range, game against part-score, and game against slam
// at the key-card ask. Only the decisions of the auction itself branch, one
// at a time; the alternatives are distinct and never the contract.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "library_builder/full_deal.h"

namespace korvale::libtool {

struct BidStep {
  char seat = 'N';      // 'N', 'E', 'S', 'W'
  std::string call;     // "1S", "2NT", "X", "XX", "P"
  std::string meaning;  // the system file's meaning for East-West calls, the
                        // scripted note for North-South ("Weak"), else ""
};

struct ReferenceAuction {
  std::vector<BidStep> calls;  // from the dealer; ends with three passes
                               // (or four passes)
  std::string contract;        // named as ReferenceContract names it:
                               // "4S W", "2HXN", "PASS"
  std::vector<std::string> alternatives;  // distinct contracts that the
                                          // close decisions' other branches
                                          // reach (not `contract`)
  std::vector<std::vector<BidStep>> alternative_calls;  // the auction that
                                                        // reaches each one
};

class BiddingSystem {
 public:
  // Reads and parses a system file; throws std::runtime_error naming the
  // file and, for a damaged rule, its line number and what is wrong.
  static BiddingSystem Load(const std::filesystem::path& file);
  // Parses system-file text; throws std::runtime_error naming the line.
  static BiddingSystem Parse(std::string_view text);

  BiddingSystem();
  ~BiddingSystem();
  BiddingSystem(BiddingSystem&&) noexcept;
  BiddingSystem& operator=(BiddingSystem&&) noexcept;
  BiddingSystem(const BiddingSystem&);
  BiddingSystem& operator=(const BiddingSystem&);

  std::size_t RuleCount() const;

  struct Rules;  // the parsed rules; defined where the bidder reads them
  const Rules& rules() const { return *rules_; }

 private:
  std::unique_ptr<Rules> rules_;
};

// The system file shipped in data/.
inline constexpr const char* kSystemFileName = "system.txt";

// The reference auction of a deal. `scripted_call` is the 4-character
// DEALREC field (four blanks for none), played as the program plays it: the
// scripted seat's first turn makes the call (an insufficient bid, or a
// double with no East-West bid to double, becomes a pass), the partner raises
// once for kind "R", and North and South pass otherwise.
ReferenceAuction BidReference(const FullDeal& deal, std::string_view scripted_call,
                              const BiddingSystem& system);

}  // namespace korvale::libtool
