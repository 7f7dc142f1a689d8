#pragma once
// Formatted numbers: right-aligned in a field of a picture such as "##" or
// "###.#", rounded to the decimals shown; a value too wide for its field is
// shown in full after a "%".

#include <string>
#include <string_view>

namespace korvale {

std::string FormatNumber(std::string_view picture, double value);

}  // namespace korvale
