#pragma once
// The escape sequences terminals send for keys, and the Alt chords, mapped
// to the program's key form. Internal to KeyDecoder.

#include <cstdint>
#include <string>
#include <string_view>

namespace korvale::escape_keys {

// How many bytes a decoding step took and the key they make ("" when they
// mean nothing to the program). `used` is 0 when the bytes are unfinished.
struct Step {
  size_t used = 0;
  std::string key;
};

// A single byte below 0x80 other than ESC.
std::string PlainKey(uint8_t byte);
// Alt with an ASCII key: NUL and the PC scan code of the chord for letters
// (either case) and digits, "" for anything else.
std::string AltChord(uint8_t byte);
// `in` starts with ESC [ (CSI) or ESC O (SS3). When `settle` is set no more
// bytes will come, so an unfinished sequence is decided now.
Step DecodeCsi(std::string_view in, bool settle);
Step DecodeSs3(std::string_view in, bool settle);

}  // namespace korvale::escape_keys
