/*
 * Tests the host printer, which sends each job to whatever the disk's LPT1 setting names. With no
 * setting, the job is appended to the fallback file. A setting starting with '|' is a command that
 * gets the job on its standard input, and any other setting is a host file path. Failures come
 * back as printer fault codes: PrinterFaultCode maps lack of space to out of paper and every other
 * disk code to a device fault. A job runs BeginJob, Write, EndJob, and a failure ends the job. The
 * fake printer is checked for the same job rules and for failing on demand.
 */
#include <gtest/gtest.h>

#include <cerrno>

#include "platform/fakes/faulty_disk.h"
#include "platform/fault_code.h"
#include "platform/fakes/memory_disk.h"
#include "platform/fakes/printer_fake.h"
#include "platform/host_disk.h"
#include "platform/printer_host.h"
#include "platform/temp_dir.h"

namespace korvale {
namespace {

using testing::CodeOf;
using testing::TempDir;

// The fallback name passed to every BeginJob. On MemoryDisk it resolves to C:\PRINTER.TXT, which
// receives a job when LPT1 has no setting.
constexpr std::string_view kFallback = "C:\\PRINTER.TXT";

// Prints one job with the printer the disk's LPT1 setting names.
void PrintJob(Disk& disk, std::string_view text) {
  HostPrinter printer(disk);
  printer.BeginJob(kFallback);
  printer.Write(text);
  printer.EndJob();
}

// Jobs are appended after the existing bytes with nothing added between them, and the form feed
// passes through as a plain byte.
TEST(HostPrinterTest, UnmappedJobsAreAppendedToTheFallbackFile) {
  MemoryDisk disk;
  disk.SetFile("PRINTER.TXT", "old\r\n");
  PrintJob(disk, "one\r\n\f");
  PrintJob(disk, "two\r\n");
  EXPECT_EQ(disk.Contents("PRINTER.TXT"), "old\r\none\r\n\ftwo\r\n");
}

TEST(HostPrinterTest, AFilePathIsCreatedThenAppendedTo) {
  TempDir dir;
  MemoryDisk disk;
  disk.SetDevice("LPT1", dir / "print.out");
  PrintJob(disk, "A\x03\r\n");  // CP437 bytes pass unchanged
  PrintJob(disk, "B\r\n");
  EXPECT_EQ(dir.Read("print.out"), "A\x03\r\nB\r\n");
}

TEST(HostPrinterTest, APrintCommandGetsTheJobOnItsInputWithoutAShell) {
  TempDir dir;
  MemoryDisk disk;
  // Split on blanks and never given to a shell: ";" stays part of the name.
  disk.SetDevice("LPT1", "|tee  " + (dir / "job;x"));
  PrintJob(disk, "REPORT\r\n\f");
  EXPECT_EQ(dir.Read("job;x"), "REPORT\r\n\f");
  // CommandWords drops the leading bar and splits on runs of blanks, so leading, trailing and
  // doubled blanks give no empty words. A setting without a bar is a path and yields no words.
  EXPECT_EQ(HostPrinter::CommandWords(" |lp -d  office "),
            (std::vector<std::string>{"lp", "-d", "office"}));
  EXPECT_TRUE(HostPrinter::CommandWords("/dev/lp0").empty());
}

// Failing to open (a missing directory, or a directory as the target) and failing commands all
// give 25. The failing commands are one that cannot start, one that exits 1, and one that stops
// reading before a 1 << 20 = 1048576-byte job is written. Only /dev/full, where writes fail for
// lack of space, gives 27.
TEST(HostPrinterTest, FailuresGiveThePrinterCodes) {
  TempDir dir;
  struct Case {
    const char* what;
    std::string setting;
    size_t bytes;  // how much the job writes
    int code;
  };
  const Case cases[] = {
      {"path in a missing directory", dir / "none/print.out", 10, 25},
      {"a directory", dir.path(), 10, 25},
      {"device with no space", "/dev/full", 10, 27},
      {"command that cannot start", "|korvale-no-such-command", 10, 25},
      {"command that exits 1", "|false", 10, 25},
      {"command that stops reading", "|true", 1 << 20, 25},
      {"empty command", "|  ", 10, 25},
  };
  for (const Case& c : cases) {
    MemoryDisk disk;
    disk.SetDevice("LPT1", c.setting);
    EXPECT_EQ(CodeOf([&] { PrintJob(disk, std::string(c.bytes, 'x')); }),
              c.code)
        << c.what;
  }
}

// FaultyDisk wraps the memory disk so the fallback file can fail. An injected write failure comes
// back as 27, and an open failing with kDiskNotReady comes back as 25, the same mapping as for
// host devices.
TEST(HostPrinterTest, FallbackFileFailuresGiveThePrinterCodes) {
  MemoryDisk memory;
  FaultyDisk disk(memory);
  disk.FailWritesAfter(3);
  EXPECT_EQ(CodeOf([&] { PrintJob(disk, "0123456789"); }), 27);
  disk.ClearFaults();
  disk.FailOpen("PRINTER.TXT", fault::kDiskNotReady);
  EXPECT_EQ(CodeOf([&] { PrintJob(disk, "0123456789"); }), 25);
}

// The printer is built before LPT1 is set, so the setting is not fixed at construction. After the
// failed Write the job is over and the second Write finds none. A new BeginJob on the same object
// then reaches the newly set file path.
TEST(HostPrinterTest, AFailedJobIsOverAndTheNextOneStartsAfresh) {
  TempDir dir;
  MemoryDisk disk;
  HostPrinter printer(disk);
  disk.SetDevice("LPT1", "/dev/full");
  printer.BeginJob(kFallback);
  EXPECT_EQ(CodeOf([&] { printer.Write("x"); }), 27);
  EXPECT_EQ(CodeOf([&] { printer.Write("x"); }), 25);  // no job open
  disk.SetDevice("LPT1", dir / "print.out");
  printer.BeginJob(kFallback);
  printer.Write("again");
  printer.EndJob();
  EXPECT_EQ(dir.Read("print.out"), "again");
}

// EDQUOT, an exceeded quota, counts as lack of space just like ENOSPC, while a permission error
// becomes a device fault.
TEST(PrinterFaultCode, NoSpaceIsOutOfPaperAndAnyOtherFailureADeviceFault) {
  const struct {
    int disk_code;
    int printer_code;
  } cases[] = {
      {fault::kDiskFull, fault::kOutOfPaper},
      {FaultCodeForErrno(ENOSPC), fault::kOutOfPaper},
      {FaultCodeForErrno(EDQUOT), fault::kOutOfPaper},
      {fault::kDeviceIoError, fault::kDeviceFault},
      {fault::kDiskNotReady, fault::kDeviceFault},
      {FaultCodeForErrno(EACCES), fault::kDeviceFault},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PrinterFaultCode(c.disk_code), c.printer_code) << c.disk_code;
  }
}

// The write count starts when it is armed, so "b" is the first write and "c" the second, which
// fails and closes the job. The failed "c" is not kept, and the BeginJob that fails is not
// counted, which gives "abd" and 2 jobs begun. A failing EndJob still keeps "d".
TEST(FakePrinterTest, RecordsBytesAndFailsOnDemand) {
  FakePrinter printer;
  printer.BeginJob(kFallback);
  printer.Write("a");
  printer.FailAtWrite(2, fault::kOutOfPaper);
  printer.Write("b");
  EXPECT_EQ(CodeOf([&] { printer.Write("c"); }), 27);
  EXPECT_FALSE(printer.job_open());
  EXPECT_EQ(CodeOf([&] { printer.Write("c"); }), 25);  // no job open
  printer.FailNextBegin(fault::kDeviceFault);
  EXPECT_EQ(CodeOf([&] { printer.BeginJob(kFallback); }), 25);
  printer.BeginJob(kFallback);
  printer.Write("d");
  printer.FailNextEnd(fault::kDeviceFault);
  EXPECT_EQ(CodeOf([&] { printer.EndJob(); }), 25);
  EXPECT_EQ(printer.bytes(), "abd");
  EXPECT_EQ(printer.jobs_begun(), 2);
}

}  // namespace
}  // namespace korvale
