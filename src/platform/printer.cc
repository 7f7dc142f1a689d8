/*
 * Provides the shared printer for programs that have none, and the mapping of disk fault codes to
 * printer codes.
 */
#include "platform/printer.h"

namespace korvale {

namespace {

class NoPrinter : public Printer {
 public:
  void BeginJob(std::string_view) override {
    throw RuntimeFault(fault::kDeviceFault, "no printer is attached");
  }
  void Write(std::string_view) override {
    throw RuntimeFault(fault::kDeviceFault, "no printer is attached");
  }
  void EndJob() override {}
  void AbandonJob() noexcept override {}
};

}  // namespace

int PrinterFaultCode(int disk_code) {
  // Only the disk-full code becomes 27; every other disk code becomes 25.
  return disk_code == fault::kDiskFull ? fault::kOutOfPaper : fault::kDeviceFault;
}

Printer& UnattachedPrinter() {
  // One instance is shared by every caller. It keeps no state, since BeginJob and Write always
  // throw.
  static NoPrinter printer;
  return printer;
}

}  // namespace korvale
