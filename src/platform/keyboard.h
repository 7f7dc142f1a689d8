#pragma once
// The keyboard, in the program's own key form: one character for an ordinary
// key, or two for an extended key (NUL followed by the scan code).

#include <cstdint>
#include <string>

namespace korvale {

// Scan codes of the extended keys the program knows.
namespace scan {
inline constexpr uint8_t kAltS = 31;
inline constexpr uint8_t kF1 = 59;  // F1..F10 are 59..68
inline constexpr uint8_t kF2 = 60;
inline constexpr uint8_t kF3 = 61;
inline constexpr uint8_t kF4 = 62;
inline constexpr uint8_t kF5 = 63;
inline constexpr uint8_t kF6 = 64;
inline constexpr uint8_t kF7 = 65;
inline constexpr uint8_t kF8 = 66;
inline constexpr uint8_t kF9 = 67;
inline constexpr uint8_t kF10 = 68;
inline constexpr uint8_t kHome = 71;
inline constexpr uint8_t kUp = 72;
inline constexpr uint8_t kPgUp = 73;
inline constexpr uint8_t kLeft = 75;
inline constexpr uint8_t kRight = 77;
inline constexpr uint8_t kEnd = 79;
inline constexpr uint8_t kDown = 80;
inline constexpr uint8_t kPgDn = 81;
inline constexpr uint8_t kInsert = 82;
inline constexpr uint8_t kDelete = 83;
}  // namespace scan

// Bits of the lock-state byte.
namespace lock {
inline constexpr uint8_t kInsert = 0x80;
inline constexpr uint8_t kCaps = 0x40;
inline constexpr uint8_t kNum = 0x20;
inline constexpr uint8_t kScroll = 0x10;
}  // namespace lock

inline std::string ExtendedKey(uint8_t scan_code) {
  return std::string{'\0', static_cast<char>(scan_code)};
}

class Keyboard {
 public:
  virtual ~Keyboard() = default;
  // The next pending key, or "" when none is pending. Never waits.
  virtual std::string ReadKey() = 0;
  // Blocks until a key is pending or timeout_ms have passed (negative: no
  // limit). Returns whether a key is pending. Never spins.
  virtual bool WaitForKey(int timeout_ms) = 0;
  // The lock-state byte (bit 7 Insert, 6 Caps, 5 Num, 4 Scroll, 0-3 shifts).
  virtual uint8_t LockState() const = 0;
  virtual void SetLockState(uint8_t state) = 0;
  // Drops every key typed and not yet read.
  virtual void FlushTypeAhead() = 0;
  // WaitForKey also wakes, returning false, when `fd` becomes readable (the
  // serial link: Link::WakeFd); -1 stops that. Whoever sets it consumes
  // what is readable, or every wait returns at once.
  virtual void SetExtraWakeFd(int fd) {}
  // Whether the program has been asked from outside to end: its terminal
  // closed (SIGHUP) or a polite kill (SIGTERM). The run loop then saves a
  // named game as Alt+S would and ends the program.
  virtual bool EndRequested() const { return false; }
};

}  // namespace korvale
