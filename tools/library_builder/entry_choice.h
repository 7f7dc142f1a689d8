#pragma once
// The choice of the ten entries of an AWARDS record: the entries with which
// the program's own award lookup reproduces the rule's award of every
// reachable contract as closely as ten entries allow.
//
// Entry 1 is always the best contract itself, worth 10 (with or without its
// declarer, whichever fits better), so the panel's top row names it. Only
// reachable contracts are candidates. Two awards of the rule are kept
// exactly, not only within a point: the slam's game keeps its floor of 2 on
// a slam deal, and below game an East-West slam that the rule scores 0 or 1,
// doubled or not, gets 0.
//
// Method: the candidate entries are the contracts themselves (any declarer,
// and by declarer where West and East differ), their doubled forms, and the
// category words SLAM, GAME, PART and PASS. The order of the entries decides
// which entry awards which contract, by the lookup's passes; for a given
// order the best points of each entry follow from the rule's values of the
// contracts it awards. A greedy build (add the entry and position that gain
// most) is followed by local search (replace, drop or move one entry) until
// nothing improves. The objective counts the contracts whose lookup lies
// within one point of the rule (a plausible contract four times as much as
// one whose strain was not solved), then the total error. The result is measured with
// LookupAward itself.

#include <string>
#include <vector>

#include "library_builder/contract_awards.h"
#include "table/award_lookup.h"

namespace korvale::libtool {

struct EntryChoice {
  AwardTable table;        // ten 6-character entries, unused ones blank
  int east_west = 0;       // East-West contracts scored
  int east_west_close = 0; // ... whose lookup is within one point of the rule
  int plausible = 0;       // contracts a sound pair could reach
  int plausible_close = 0;
  int all = 0;             // every reachable contract
  int all_close = 0;
};

EntryChoice ChooseAwardEntries(const DealAwards& awards);

// Lookup against rule over the reachable contracts of a deal.
void MeasureFidelity(const DealAwards& awards, EntryChoice& choice);

}  // namespace korvale::libtool
