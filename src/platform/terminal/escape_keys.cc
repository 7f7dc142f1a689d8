#include "platform/terminal/escape_keys.h"

#include <optional>
#include <vector>

#include "platform/keyboard.h"
#include "platform/terminal/cp437.h"

namespace korvale::escape_keys {
namespace {

// An unfinished sequence longer than this is garbage, not a key; it is
// dropped without waiting for its end.
constexpr size_t kLongestSequence = 256;
constexpr uint8_t kShiftTab = 15;

// Scan codes of Alt+A .. Alt+Z on the PC keyboard.
constexpr uint8_t kAltLetter[26] = {30, 48, 46, 32, 18, 33, 34, 35, 23,
                                    36, 37, 38, 50, 49, 24, 25, 16, 19,
                                    31, 20, 22, 47, 17, 45, 21, 44};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The numbers of a parameter string such as "1;5" or "27;3;115"; an empty
// field is 0, sub-parameters after ':' are ignored.
std::vector<int> Numbers(std::string_view params) {
  std::vector<int> numbers{0};
  bool in_sub = false;
  for (char c : params) {
    if (c == ';') {
      numbers.push_back(0);
      in_sub = false;
    } else if (c == ':') {
      in_sub = true;
    } else if (IsDigit(c) && !in_sub && numbers.back() < 100000) {
      numbers.back() = numbers.back() * 10 + (c - '0');
    }
  }
  return numbers;
}

// A character key with xterm's modifier number (1 + shift 1, alt 2, ctrl 4).
std::string Compose(int code, int modifier) {
  const int bits = modifier > 0 ? modifier - 1 : 0;
  if (code >= 0x80) {
    const int byte = UnicodeToCp437(static_cast<char32_t>(code));
    return byte < 0 ? "" : std::string(1, static_cast<char>(byte));
  }
  if (bits & 2) return AltChord(static_cast<uint8_t>(code));
  const bool letter = (code | 0x20) >= 'a' && (code | 0x20) <= 'z';
  if ((bits & 4) && letter) return std::string(1, static_cast<char>(code & 0x1F));
  return PlainKey(static_cast<uint8_t>(code));
}

// The VT220 "number ~" keys (rxvt ends them with $, ^ or @ instead).
std::string TildeKey(int number) {
  switch (number) {
    case 1: case 7: return ExtendedKey(scan::kHome);
    case 2: return ExtendedKey(scan::kInsert);
    case 3: return ExtendedKey(scan::kDelete);
    case 4: case 8: return ExtendedKey(scan::kEnd);
    case 5: return ExtendedKey(scan::kPgUp);
    case 6: return ExtendedKey(scan::kPgDn);
    default: break;
  }
  if (number >= 11 && number <= 15) return ExtendedKey(scan::kF1 + number - 11);
  if (number >= 17 && number <= 21) return ExtendedKey(scan::kF1 + 5 + number - 17);
  return "";  // F11, F12, shifted function keys, paste brackets ...
}

// Keys ending in a letter, shared by CSI and SS3 (modifiers ignored).
std::optional<std::string> CursorOrFunctionKey(char final_byte) {
  switch (final_byte) {
    case 'A': return ExtendedKey(scan::kUp);
    case 'B': return ExtendedKey(scan::kDown);
    case 'C': return ExtendedKey(scan::kRight);
    case 'D': return ExtendedKey(scan::kLeft);
    case 'H': return ExtendedKey(scan::kHome);
    case 'F': return ExtendedKey(scan::kEnd);
    case 'P': case 'Q': case 'R': case 'S':
      return ExtendedKey(scan::kF1 + (final_byte - 'P'));
    case 'E': case 'G': return "";  // keypad 5 ("begin")
    default: return std::nullopt;
  }
}

std::string CsiKey(std::string_view params, char final_byte) {
  if (!params.empty() && (params[0] == '<' || params[0] == '=' ||
                          params[0] == '>' || params[0] == '?')) {
    return "";  // mouse reports and terminal replies
  }
  const std::vector<int> n = Numbers(params);
  switch (final_byte) {
    case '~': case '$': case '^': case '@':
      if (n[0] == 27 && n.size() >= 3) return Compose(n[2], n[1]);
      return TildeKey(n[0]);
    case 'u': return Compose(n[0], n.size() > 1 ? n[1] : 1);
    case 'Z': return ExtendedKey(kShiftTab);
    default: break;
  }
  return CursorOrFunctionKey(final_byte).value_or("");
}

// Application-mode cursor and keypad keys, and rxvt's Ctrl+arrows.
std::optional<std::string> Ss3Key(char final_byte) {
  if (auto key = CursorOrFunctionKey(final_byte)) return key;
  if (final_byte >= 'a' && final_byte <= 'd') {
    return CursorOrFunctionKey(static_cast<char>(final_byte - 'a' + 'A'));
  }
  if (final_byte >= 'j' && final_byte <= 'y') {
    return std::string(1, "*+,-./0123456789"[final_byte - 'j']);
  }
  if (final_byte == 'M') return std::string("\r");
  if (final_byte == 'X') return std::string("=");
  return std::nullopt;
}

}  // namespace

std::string PlainKey(uint8_t byte) {
  switch (byte) {
    case 0: return "";
    case 8: case 127: return "\b";
    case 10: case 13: return "\r";
    default: return std::string(1, static_cast<char>(byte));
  }
}

std::string AltChord(uint8_t byte) {
  const uint8_t lower = byte | 0x20;
  if (lower >= 'a' && lower <= 'z') return ExtendedKey(kAltLetter[lower - 'a']);
  if (byte >= '1' && byte <= '9') return ExtendedKey(120 + (byte - '1'));
  if (byte == '0') return ExtendedKey(129);
  return "";
}

Step DecodeCsi(std::string_view in, bool settle) {
  const size_t end = in.size();
  const Step unfinished = settle ? Step{end, ""} : Step{};
  if (end == 2) return unfinished;
  if (in[2] == '[') {  // Linux console F1-F5: ESC [ [ A .. E
    if (end == 3) return unfinished;
    const char c = in[3];
    if (c >= 'A' && c <= 'E') return {4, ExtendedKey(scan::kF1 + (c - 'A'))};
    return {c >= 0x20 && c < 0x7F ? size_t{4} : size_t{3}, ""};
  }
  for (size_t i = 2; i < end; ++i) {
    const char c = in[i];
    const bool rxvt_dollar = c == '$' && i > 2 && IsDigit(in[i - 1]);
    if (c >= 0x30 && c <= 0x3F) continue;          // parameter bytes
    if (c >= 0x20 && c <= 0x2F && !rxvt_dollar) continue;  // intermediates
    if ((c >= 0x40 && c <= 0x7E) || rxvt_dollar) {
      return {i + 1, CsiKey(in.substr(2, i - 2), c)};
    }
    return {i, ""};  // cut short by a byte that cannot be part of it
  }
  return end > kLongestSequence ? Step{end, ""} : unfinished;
}

Step DecodeSs3(std::string_view in, bool settle) {
  const size_t end = in.size();
  const Step alt_o{2, AltChord('O')};
  size_t i = 2;
  while (i < end && i < 6 && (IsDigit(in[i]) || in[i] == ';')) ++i;
  if (i == end) {
    if (!settle) return {};
    return i == 2 ? alt_o : Step{end, ""};
  }
  if (auto key = Ss3Key(in[i])) return {i + 1, *key};
  return i == 2 ? alt_o : Step{i, ""};
}

}  // namespace korvale::escape_keys
