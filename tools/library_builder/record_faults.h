#pragma once
// Validation of single records of a library: what is wrong with a DEALREC
// record, an AWARDS record or a MISCDATA line, in words, or nullopt when it is
// sound.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvale::libtool {

std::optional<std::string> DealRecordFault(std::string_view record);
std::optional<std::string> ScriptedCallFault(std::string_view call, char dealer);
std::optional<std::string> AwardRecordFault(std::string_view record);

// Splits a line of a text file into items: leading blanks skipped, an item
// ends at a comma or the end of the line, an item that starts with a double
// quote runs to the closing quote.
std::vector<std::string> SplitTextItems(std::string_view line);

}  // namespace korvale::libtool
