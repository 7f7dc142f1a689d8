/*
 * Key reading and text helpers built on Console::WaitKey: upper-casing that also maps accented
 * small letters to their capitals, a chooser that gathers keys from an allowed set, the any-key
 * wait, and trimming of trailing blanks.
 */
#include "frame/keys.h"

#include "frame/console.h"
#include "frame/prompts.h"

namespace korvale {

unsigned char UpperChar(unsigned char c) {
  if (c >= 'a' && c <= 'z') return static_cast<unsigned char>(c - 32);
  switch (c) {
    case 135: return 128;  // c cedilla
    case 129: return 154;  // u umlaut
    case 130: return 144;  // e acute
    case 132: return 142;  // a umlaut
    case 134: return 143;  // a ring
    case 145: return 146;  // ae
    case 148: return 153;  // o umlaut
    case 164: return 165;  // n tilde
    default: return c;
  }
}

// Two-character extended keys pass through unchanged.
std::string UpperKey(std::string key) {
  if (key.size() == 1) {
    key[0] = static_cast<char>(UpperChar(static_cast<unsigned char>(key[0])));
  }
  return key;
}

std::string ChooseKey(Console& p, std::string_view allowed, int count) {
  std::string collected;
  for (;;) {
    std::string key = UpperKey(p.WaitKey());
    if (allowed.empty()) return key;
    // An extended key never counts towards a multi-key answer; with count 1, both of its
    // characters must appear together in allowed.
    if (key[0] == '\0') {
      if (count == 1 && allowed.find(key) != std::string_view::npos) return key;
      continue;
    }
    if (allowed.find(key) != std::string_view::npos) collected += key;
    if (static_cast<int>(collected.size()) == count) return collected;
  }
}

void WaitAnyKey(Console& p) {
  SetPrompt(p, Prompt::kAnyKey);
  ShowPrompt(p, 25, 1, p.palette.TextColour, p.palette.HighlightColour);
  ChooseKey(p, "", 1);
}

// Blanks go before NULs, so "AB \0" becomes "AB ", not "AB".
std::string TrimRight(std::string_view text) {
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  while (!text.empty() && text.back() == '\0') text.remove_suffix(1);
  return std::string(text);
}

}  // namespace korvale
