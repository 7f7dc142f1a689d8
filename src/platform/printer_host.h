#pragma once
// HostPrinter: the printer of the host, as the DEVICES file sets it up.
//
//   LPT1=/dev/usb/lp0        a device, or a file: opened for appending at
//   LPT1=/var/tmp/print.out  each job, a plain file created when missing;
//                            a relative path is taken from the start
//                            directory
//   LPT1=|lp -d office       a print command: started for each job without
//                            a shell (the words split on blanks), the job
//                            on its standard input; its own output goes to
//                            /dev/null
//
// Unmapped, each job is appended to the fallback file on the Disk (through
// the disk's drive mapping). Codes: an output that cannot be opened, a
// write that fails, a command that cannot start, is killed or exits with a
// non-zero status give 25; no space on the device or disk (the printer
// driver's out-of-paper report) gives 27.

#include <sys/types.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/disk.h"
#include "platform/printer.h"

namespace korvale {

class HostPrinter : public Printer {
 public:
  // REQUIRES: `disk` outlives the printer. The LPT1 setting is read from it
  // at each job.
  explicit HostPrinter(Disk& disk);
  ~HostPrinter() override;

  void BeginJob(std::string_view fallback_path) override;
  void Write(std::string_view bytes) override;
  void EndJob() override;
  void AbandonJob() noexcept override;

  // The words of a print command setting ("|lp -d office" gives "lp", "-d",
  // "office"); empty when the setting is not a command.
  static std::vector<std::string> CommandWords(std::string_view setting);

 private:
  void OpenPath(const std::string& path);
  void StartCommand(const std::vector<std::string>& words);
  // Closes whatever the job holds; returns the command's wait status, or 0.
  int CloseJob() noexcept;
  [[noreturn]] void Fail(int code, const std::string& what);

  Disk& disk_;
  int fd_ = -1;                 // device, file or the command's input
  pid_t child_ = -1;            // the print command, while it runs
  std::unique_ptr<File> file_;  // the fallback file on the disk
  std::string what_;            // the output, for fault messages
};

}  // namespace korvale
