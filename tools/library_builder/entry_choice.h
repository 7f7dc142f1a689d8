#pragma once
// The choice of the ten entries of an AWARDS record: the entries with which
// the program's own award lookup reproduces the rule's award of every
// reachable contract as closely as ten entries allow.
//
// Method: the candidate entries are the contracts themselves (any declarer,
// and by declarer where West and East differ), their doubled forms, and the
// category words SLAM, GAME, PART and PASS. The order of the entries decides
// which entry awards which contract, by the lookup's passes; for a given
// order the best points of each entry follow from the rule's values of the
// contracts it awards. A greedy build (add the entry and position that gain
// most) is followed by local search (replace, drop or move one entry) until
// nothing improves. The objective counts the contracts whose lookup lies
// within one point of the rule, then the total error, with the best contract
// weighted so that it scores its full 10; the first entry must hold the
// highest points (the panel marks reaching them as the top award). The
// result is measured with LookupAward itself.

#include <string>
#include <vector>

#include "library_builder/contract_awards.h"
#include "table/award_lookup.h"

namespace korvale::libtool {

struct EntryChoice {
  AwardTable table;        // ten 6-character entries, unused ones blank
  int east_west = 0;       // East-West contracts scored
  int east_west_close = 0; // ... whose lookup is within one point of the rule
  int all = 0;             // every reachable contract
  int all_close = 0;
};

EntryChoice ChooseAwardEntries(const DealAwards& awards);

// Lookup against rule over the reachable contracts of a deal.
void MeasureFidelity(const DealAwards& awards, EntryChoice& choice);

}  // namespace korvale::libtool
