#include "records/report_walk.h"

#include <algorithm>

#include "records/summaries.h"

namespace korvale {

namespace {

bool Played(std::string_view contract) {
  size_t end = contract.size();
  while (end > 0 && contract[end - 1] == ' ') --end;
  while (end > 0 && contract[end - 1] == '\0') --end;
  return end > 0;
}

void EndSet(ReportTally& tally) {
  tally.set_count = 0;
  tally.set_points = 0;
}

}  // namespace

int ReportTally::SetsTotal() const {
  int total = 0;
  for (int band = 1; band <= 12; ++band) total += set_counts[band];
  return total;
}

void WalkGameFile(ReportTally& tally, int start, int deal_count,
                  const std::function<WalkRecord(int)>& read,
                  const std::function<void(const CountedDeal&)>& listed) {
  // A set in progress at the end of the previous file is not this file's.
  EndSet(tally);
  int blank_run = 0;
  for (int deal = std::max(start, 1);
       deal <= deal_count && blank_run < kBlankRunLimit; ++deal) {
    const WalkRecord record = read(deal);
    const bool tenth = deal % 10 == 0;
    if (tenth && tally.set_count != 9) EndSet(tally);
    if (!Played(record.contract)) {
      ++blank_run;
      // An unplayed tenth deal ends the set in progress; otherwise the next
      // played deal would complete a set across two tens.
      if (tenth) EndSet(tally);
      continue;
    }
    blank_run = 0;
    ++tally.deals_counted;
    tally.total_points += record.points;
    tally.set_points += record.points;
    tally.average = static_cast<float>(tally.total_points) /
                    static_cast<float>(tally.deals_counted);
    ++tally.set_count;
    if (record.points >= 0 && record.points <= 12) {
      ++tally.points_histogram[record.points];
    }
    if (tenth && tally.set_count != 10) EndSet(tally);
    const bool complete = tally.set_count == 10;
    if (complete) ++tally.set_counts[ScoreBand(tally.set_points)];
    listed(CountedDeal{deal, std::string(record.contract), record.points,
                       complete, tally.set_points, tally.average});
    if (complete) EndSet(tally);
  }
}

}  // namespace korvale
