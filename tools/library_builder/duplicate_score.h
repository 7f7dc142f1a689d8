#pragma once
// Duplicate bridge scoring, IMPs, and the award rule of the library:
// the best result is worth 10 points and every other loses in proportion to
// the IMPs it loses against the best, reaching 0 at 12 IMPs.

namespace korvale::libtool {

// The declaring side's score of a contract (level 1-7, strain index 0-4 with
// 4 = no trump) that takes `tricks` tricks. `doubling` 0, 1 (doubled) or 2
// (redoubled).
int DuplicateScore(int level, int strain, int doubling, bool vulnerable,
                   int tricks);

// IMPs for a score difference (sign ignored).
int Imps(int difference);

// max(0, round(10 - 10 * IMPs / 12)) for the IMPs lost against the best;
// halves round up (3 IMPs give 8, 9 IMPs give 3). A result better than the
// best (loss below 0) gets 10.
int AwardForLoss(int loss);

}  // namespace korvale::libtool
