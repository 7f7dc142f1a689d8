#pragma once
// FakePrinter: the printer for tests. It keeps every byte printed and fails
// on demand with the printer's codes.

#include <string>
#include <string_view>

#include "platform/printer.h"

namespace korvale {

class FakePrinter : public Printer {
 public:
  void BeginJob(std::string_view fallback_path) override;
  void Write(std::string_view bytes) override;
  void EndJob() override;
  void AbandonJob() noexcept override;

  // The n-th write from now (1 = the next) throws `code` and prints
  // nothing: a printer switched off, or out of paper. Its job is over, as
  // with every printer; the next job prints again.
  void FailAtWrite(int n, int code);
  // The next BeginJob throws `code`: a printer that cannot be opened, or a
  // print command that cannot start.
  void FailNextBegin(int code) { begin_fault_ = code; }
  // The next EndJob of an open job throws `code`: a print command that ends
  // unsuccessfully.
  void FailNextEnd(int code) { end_fault_ = code; }

  // Everything printed, in order.
  const std::string& bytes() const { return bytes_; }
  std::string_view fallback_path() const { return fallback_path_; }
  bool job_open() const { return job_open_; }
  int jobs_begun() const { return jobs_begun_; }
  int jobs_ended() const { return jobs_ended_; }
  int writes() const { return writes_; }

 private:
  std::string bytes_;
  std::string fallback_path_;
  bool job_open_ = false;
  int jobs_begun_ = 0;
  int jobs_ended_ = 0;
  int writes_ = 0;
  int fail_at_write_ = 0;  // writes_ count at which writes start failing
  int write_fault_ = 0;
  int begin_fault_ = 0;
  int end_fault_ = 0;
};

}  // namespace korvale
