#pragma once
// Turns the bytes a terminal sends into keys in the program's form (one
// character, or NUL and a PC scan code). Pure logic: the caller feeds bytes
// and tells how much time passed; no I/O, no clock.
//
// What comes out:
// - printable ASCII as itself; other control bytes as themselves, except
//   that DEL and ^H are Backspace (8), CR and LF are Enter (13), and NUL is
//   dropped (it would read as the start of an extended key);
// - F1-F10, the cursor keys, Home, End, PgUp, PgDn, Insert and Delete from
//   the xterm, VT220, rxvt, Linux-console, screen and tmux sequences,
//   whatever modifiers they carry (Ctrl+Up is Up);
// - Shift+Tab as NUL 15;
// - Alt+letter and Alt+digit (ESC then the key, or the key with the meta
//   bit set) as NUL and the PC scan code of that Alt chord, so Alt+S is
//   NUL 31; Alt with any other key is dropped;
// - a typed non-ASCII character (UTF-8) as its CP437 byte, or nothing when
//   the code page lacks it.
// F11, F12, keypad "begin", focus and mouse reports and every other
// sequence the program has no key for are swallowed whole, so no stray
// character leaks out.
//
// An ESC, or a UTF-8 lead byte, with nothing after it for kSettleMs is a key
// of its own (Escape; the meta chord of that byte). Two ESCs in a row are
// two Escapes.

#include <deque>
#include <string>
#include <string_view>

namespace korvale {

class KeyDecoder {
 public:
  static constexpr int kSettleMs = 50;

  // Adds bytes read from the terminal. Keys they complete are ready at once;
  // the clock of the unfinished bytes starts again.
  void Feed(std::string_view bytes);
  // Says that `ms` more milliseconds passed with no new byte. Once unfinished
  // bytes have waited kSettleMs in all they are settled as described above.
  void Elapse(int ms);
  // Milliseconds until unfinished bytes will be settled; -1 when none wait.
  int MsUntilSettled() const;

  bool HasKey() const { return !keys_.empty(); }
  // The oldest decoded key, or "" when none is ready.
  std::string NextKey();
  // Drops decoded keys and unfinished bytes alike.
  void Clear();

 private:
  void Decode(bool settle);

  std::string pending_;
  int waited_ms_ = 0;
  std::deque<std::string> keys_;
};

}  // namespace korvale
