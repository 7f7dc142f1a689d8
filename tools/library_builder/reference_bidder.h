#pragma once
// The reference bidder behind MISCDATA: a plain point-count bidder for
// East-West whose results, scored with each deal's AWARDS record through the
// program's lookup, give the reference distribution of ten-deal totals.
//
//   points   P = West's + East's high-card points; East-West pass the deal
//            out when P < 20 and neither hand holds 12.
//   strain   an 8+ card major fit (the longer; spades on equal length);
//            otherwise no trump when neither hand has a singleton or void;
//            otherwise an 8+ card minor fit (the longer; diamonds on equal
//            length); otherwise no trump.
//   total    T = P, plus 2 for each trump beyond eight in a suit contract.
//   level    T >= 37 a grand slam, T >= 33 a small slam; game at T >= 25
//            (3NT, 4 of a major) or T >= 28 (5 of a minor); below game:
//            no trump 2NT at T >= 23 else 1NT, a major 3 at T >= 23 else 2,
//            a minor 3 at T >= 23 else 2.
//   declarer in a suit the hand with more trumps, in no trump the hand with
//            more points; on equal terms the one who calls first.
//   scripted North-South bid: when it outranks East-West's contract (taken
//            at its level; a cheapest-level bid at 2, or 1 when East-West
//            pass; raised one level when the partner raises), East-West
//            double it with P >= 23 and leave it in otherwise.

#include <string>
#include <string_view>

#include "library_builder/full_deal.h"

namespace korvale::libtool {

// The final contract the reference bidder reaches ("4S W", "2HXN", "PASS").
std::string ReferenceContract(const FullDeal& deal, std::string_view scripted_call);

}  // namespace korvale::libtool
