#include "frame/number_format.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace korvale {
namespace {

// The value rounded half away from zero to `decimals` places, as decimal
// text. The shortest text that reads back as the value is rounded, not the
// binary value itself, so 6.25 gives 6.3 and 0.15 gives 0.2 as a person
// rounding the printed figure would.
std::string RoundedText(double value, int decimals) {
  if (!std::isfinite(value)) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%f", value);
    return buffer;
  }
  char buffer[400];  // the widest double in fixed notation fits
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value,
                                 std::chars_format::fixed);
  std::string text(buffer, ec == std::errc{} ? end : buffer);
  bool negative = false;
  if (!text.empty() && text[0] == '-') {
    negative = true;
    text.erase(0, 1);
  }
  std::size_t point = text.find('.');
  if (point == std::string::npos) {
    point = text.size();
    text += '.';
  }
  text.append(static_cast<std::size_t>(decimals) + 1, '0');
  const bool round_up = text[point + 1 + static_cast<std::size_t>(decimals)] >= '5';
  text.resize(point + 1 + static_cast<std::size_t>(decimals));
  if (round_up) {
    // Carry from the last kept digit leftwards, over the point.
    int i = static_cast<int>(text.size()) - 1;
    for (; i >= 0; --i) {
      if (text[static_cast<std::size_t>(i)] == '.') continue;
      if (text[static_cast<std::size_t>(i)] == '9') {
        text[static_cast<std::size_t>(i)] = '0';
        continue;
      }
      ++text[static_cast<std::size_t>(i)];
      break;
    }
    if (i < 0) text.insert(0, "1");
  }
  if (decimals == 0) text.pop_back();  // the point
  if (negative && text.find_first_not_of("0.") != std::string::npos) {
    text.insert(0, "-");
  }
  return text;
}

}  // namespace

std::string FormatNumber(std::string_view picture, double value) {
  const size_t width = picture.size();
  const size_t point = picture.find('.');
  const int decimals =
      point == std::string_view::npos ? 0 : static_cast<int>(width - point - 1);
  std::string text = RoundedText(value, decimals);
  if (text.size() > width) return "%" + text;
  return std::string(width - text.size(), ' ') + text;
}

}  // namespace korvale
