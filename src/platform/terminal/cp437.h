#pragma once
// Code page 437 as the terminal shows it: every one of the 256 bytes is a
// glyph, the control range included (1 is the face, 3 to 6 the card suits),
// so bytes from the screen can never reach the terminal as control codes.
// Byte 0 shows as a blank and byte 255 as a no-break space.

#include <cstdint>
#include <string_view>

namespace korvale {

// The Unicode code point shown for a CP437 byte; always printable.
char32_t Cp437ToUnicode(uint8_t byte);

// The same glyph as UTF-8 (one to three bytes).
std::string_view Cp437ToUtf8(uint8_t byte);

// The CP437 byte 128-255 for a typed character, or -1 when the code page
// has no such character. Typed characters never map into the control range
// or to 127: a typed "♥" must not turn into the key Ctrl+C.
int UnicodeToCp437(char32_t code_point);

}  // namespace korvale
