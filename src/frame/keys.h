#pragma once
// Keyboard entry shared by every mode: key choice from an allowed set, the
// wait for any key, upper-casing, and TrimRight.

#include <string>
#include <string_view>

namespace korvale {

class Console;

inline constexpr char kEnter = 13;
inline constexpr char kEscape = 27;
inline constexpr char kBackspace = 8;

// a-z and the accented lower-case letters of code page 437 that have
// capitals there become capitals; extended keys and everything else are
// unchanged.
std::string UpperKey(std::string key);
unsigned char UpperChar(unsigned char c);

// Collects `count` keys that occur in `allowed` (after upper-casing) and
// returns them. An empty allowed set takes the first key pressed. An extended
// key is taken when count is 1 and its two characters occur in allowed. No
// echo, no beep.
std::string ChooseKey(Console& p, std::string_view allowed, int count = 1);

// Shows the any-key prompt on row 25 and waits for any key.
void WaitAnyKey(Console& p);

// Removes trailing blanks, then trailing NUL characters.
std::string TrimRight(std::string_view text);

}  // namespace korvale
