#pragma once
// RuntimeFault: every run-time failure of the program travels as one of these
// to the single error trap, carrying the program's error code.

#include <cstdint>
#include <stdexcept>
#include <string>

namespace korvale {

namespace fault {
inline constexpr int kOutOfMemory = 7;
inline constexpr int kDeviceTimeout = 24;
inline constexpr int kDeviceFault = 25;
inline constexpr int kOutOfPaper = 27;
inline constexpr int kBadFileNumber = 52;
inline constexpr int kFileNotFound = 53;
inline constexpr int kFileAlreadyOpen = 55;
inline constexpr int kDeviceIoError = 57;
inline constexpr int kDiskFull = 61;
inline constexpr int kBadRecordNumber = 63;
inline constexpr int kBadFileName = 64;
inline constexpr int kTooManyFiles = 67;
inline constexpr int kDeviceUnavailable = 68;
inline constexpr int kPermissionDenied = 70;
inline constexpr int kDiskNotReady = 71;
inline constexpr int kRenameAcrossDisks = 74;
inline constexpr int kPathFileAccess = 75;
inline constexpr int kPathNotFound = 76;
}  // namespace fault

// A point in the source: where a fault was raised, or the call that led to
// it. FaultSite::Here() as a default argument takes the caller's file, line
// and function (the compiler builtins behind std::source_location, which
// this header avoids so that every compiler of the project can include it).
struct FaultSite {
  const char* file = "";
  int line = 0;
  const char* function = "";

  static constexpr FaultSite Here(const char* file = __builtin_FILE(),
                                  int line = __builtin_LINE(),
                                  const char* function = __builtin_FUNCTION()) {
    return FaultSite{file, line, function};
  }
};

// The error address identifies the failing point for a maintainer: a number
// derived from the source file and line.
int ErrorAddressOf(const FaultSite& where);

struct RuntimeFault : std::runtime_error {
  explicit RuntimeFault(int code, std::string detail = {},
                        FaultSite where = FaultSite::Here())
      : std::runtime_error(detail.empty() ? "error " + std::to_string(code)
                                          : detail),
        code(code),
        address(ErrorAddressOf(where)) {}

  int code;
  int address;
  // A line for the user that says what went wrong, where the recovery shows
  // one (a partner's item that breaks the protocol); "" otherwise.
  std::string reason;

  // The fault as seen from the call that led to it: file and device layers
  // raise their faults deep down, where every failure would share one
  // address; the caller's site tells the failing operations apart.
  void ComesFrom(const FaultSite& caller) { address = ErrorAddressOf(caller); }

  // The kinds of fault that callers tell apart.
  // The file, its directory or its drive is not there (53, 76, 71): a probe
  // for a file finds nothing.
  bool IsAbsent() const {
    return code == fault::kFileNotFound || code == fault::kPathNotFound ||
           code == fault::kDiskNotReady;
  }
  // No file can be reached along the path (76, 75).
  bool IsUnreachablePath() const {
    return code == fault::kPathNotFound || code == fault::kPathFileAccess;
  }
  // The file may not be opened as asked: access refused or write-protected
  // (75, 70).
  bool IsAccessRefused() const {
    return code == fault::kPathFileAccess || code == fault::kPermissionDenied;
  }
  bool IsFileNotFound() const { return code == fault::kFileNotFound; }
  bool IsDiskNotReady() const { return code == fault::kDiskNotReady; }
  bool IsDiskFull() const { return code == fault::kDiskFull; }
  bool IsOutOfMemory() const { return code == fault::kOutOfMemory; }
  // A time-out or fault of a serial device (24, 25): the link, when one is
  // active.
  bool IsDeviceFailure() const {
    return code == fault::kDeviceTimeout || code == fault::kDeviceFault;
  }
  // Out of paper or a device fault (27, 25): the printer, when no link is
  // active.
  bool IsPrinterFailure() const {
    return code == fault::kOutOfPaper || code == fault::kDeviceFault;
  }
};

}  // namespace korvale
