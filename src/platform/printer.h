#pragma once
// The line printer: a sink for the bytes of printed reports, one job at a
// time. The caller composes the text: CP437 bytes, lines ended by CR LF,
// form feed 12 between pages; nothing is converted on the way.
//
// Implementations: HostPrinter (printer_host.h) and FakePrinter
// (fakes/printer_fake.h, for tests). Failures throw RuntimeFault with the
// printer's codes: 25 (device fault: the output cannot be opened or written,
// a print command cannot start or ends unsuccessfully) and 27 (out of paper:
// the device or file reports no space). A job that fails is over: the next
// write needs a new BeginJob.

#include <string_view>

#include "platform/fault.h"

namespace korvale {

class Printer {
 public:
  virtual ~Printer() = default;
  // Opens the printer for a job. `fallback_path` is the DOS path of the file
  // that receives the output when no printer is set up (PRINTER.TXT in the
  // personal directory); it is appended to. A job still open is ended first.
  virtual void BeginJob(std::string_view fallback_path) = 0;
  // Sends the bytes. REQUIRES: a job is open (25 otherwise).
  virtual void Write(std::string_view bytes) = 0;
  // Ends the job: everything is handed over and a print command is waited
  // for. Nothing happens when no job is open.
  virtual void EndJob() = 0;
  // Ends the job without reporting anything, for a report abandoned by
  // another failure.
  virtual void AbandonJob() noexcept = 0;
};

// A printer for programs that have none: every job fails with 25.
Printer& UnattachedPrinter();

// The printer's code for a failure of the file or device it writes to, given
// as the disk's code: no space there (a full disk, or a line printer out of
// paper, which the Linux lp driver reports as ENOSPC) is 27, anything else
// a device fault, 25.
int PrinterFaultCode(int disk_code);

}  // namespace korvale
