/*
 * Reports progress through a run of total deals on standard error. The constructor records the
 * start time and whether stderr is a terminal, Update takes the running count, and Finish ends a
 * line that was rewritten in place.
 */
#include "library_builder/progress.h"

#include <unistd.h>

namespace korvale::libtool {

Progress::Progress(int total, bool enabled)
    : total_(total),
      enabled_(enabled),
      terminal_(isatty(STDERR_FILENO) == 1),
      start_(std::chrono::steady_clock::now()),
      last_line_(start_) {}

void Progress::Update(int done) {
  if (!enabled_ || total_ <= 0) return;
  const auto now = std::chrono::steady_clock::now();
  // Off a terminal, lines come at most once every ten seconds, but the final count is always
  // written.
  if (!terminal_ && now - last_line_ < std::chrono::seconds(10) && done < total_) return;
  last_line_ = now;
  const double seconds = std::chrono::duration<double>(now - start_).count();
  const double rate = seconds > 0 ? done / seconds : 0;
  // 50 of 200 deals done in 25 s is 2 deals/s, which leaves 75 s, shown as "1m 15s".
  const int left = rate > 0 ? static_cast<int>((total_ - done) / rate + 0.5) : 0;
  std::fprintf(stderr, "%s%6d/%d deals %3d%%  %.2f deals/s  about %dm %02ds left%s",
               terminal_ ? "\r" : "", done, total_, done * 100 / total_, rate,
               left / 60, left % 60, terminal_ ? "  " : "\n");
  std::fflush(stderr);
}

void Progress::Finish() {
  if (enabled_ && terminal_ && total_ > 0) std::fputc('\n', stderr);
}

}  // namespace korvale::libtool
