#pragma once
// Progress of a long run on standard error: deals done, rate and an estimate
// of the time left. On a terminal one line is rewritten in place; otherwise a
// line is written at most every ten seconds.

#include <chrono>
#include <cstdio>

namespace korvale::libtool {

class Progress {
 public:
  Progress(int total, bool enabled);
  void Update(int done);
  void Finish();

 private:
  int total_;
  bool enabled_;
  bool terminal_;
  std::chrono::steady_clock::time_point start_;
  std::chrono::steady_clock::time_point last_line_;
};

}  // namespace korvale::libtool
