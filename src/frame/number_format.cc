#include "frame/number_format.h"

#include <cstdio>

namespace korvale {

std::string FormatNumber(std::string_view picture, double value) {
  const size_t width = picture.size();
  const size_t point = picture.find('.');
  const int decimals =
      point == std::string_view::npos ? 0 : static_cast<int>(width - point - 1);
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
  std::string text = buffer;
  if (text == "-0" || text == "-0.0") text.erase(0, 1);
  if (text.size() > width) return "%" + text;
  return std::string(width - text.size(), ' ') + text;
}

}  // namespace korvale
