/*
 * Implements the test printer as a job state machine: BeginJob opens a job, Write appends only
 * while one is open, EndJob closes it; each armed fault fires once, then clears.
 */
#include "platform/fakes/printer_fake.h"

namespace korvale {

void FakePrinter::BeginJob(std::string_view fallback_path) {
  // An open job is ended first, so its armed end fault may throw here.
  if (job_open_) EndJob();
  fallback_path_ = std::string(fallback_path);
  if (begin_fault_ != 0) {
    const int code = begin_fault_;
    begin_fault_ = 0;
    throw RuntimeFault(code, "fake printer: job refused");
  }
  job_open_ = true;
  ++jobs_begun_;
}

void FakePrinter::Write(std::string_view bytes) {
  ++writes_;
  if (!job_open_) throw RuntimeFault(fault::kDeviceFault, "no job open");
  if (write_fault_ != 0 && writes_ == fail_at_write_) {
    const int code = write_fault_;
    write_fault_ = 0;
    job_open_ = false;  // a failed job is over
    throw RuntimeFault(code, "fake printer: write refused");
  }
  bytes_.append(bytes);
}

void FakePrinter::EndJob() {
  if (!job_open_) return;
  job_open_ = false;
  ++jobs_ended_;
  if (end_fault_ != 0) {
    const int code = end_fault_;
    end_fault_ = 0;
    throw RuntimeFault(code, "fake printer: job failed");
  }
}

void FakePrinter::AbandonJob() noexcept { job_open_ = false; }

void FakePrinter::FailAtWrite(int n, int code) {
  // The target is absolute: with writes_ at 3 and n 1, the fourth write fails.
  fail_at_write_ = writes_ + n;
  write_fault_ = code;
}

}  // namespace korvale
