/*
 * Parses the COM option text into LinkOptions and checks a parsed format against the standard
 * rates and bit counts. ParseLinkOptions reads the port from the fixed "COMn:" prefix, splits the
 * rest on commas, reads the four required fields in order and then each further field by its
 * two-letter prefix. PortCanTake is a separate check, applied after parsing by whoever opens the
 * device.
 */
#include "platform/link_options.h"

#include <cctype>
#include <charconv>
#include <vector>

namespace korvale {

namespace {

// Every comma starts a new field and empty fields are kept: "300,,7" gives "300", "", "7". Text
// with no comma gives one field, so even an empty text yields one empty field.
std::vector<std::string_view> Split(std::string_view text) {
  std::vector<std::string_view> fields;
  for (;;) {
    const size_t comma = text.find(',');
    fields.push_back(text.substr(0, comma));
    if (comma == std::string_view::npos) return fields;
    text.remove_prefix(comma + 1);
  }
}

template <typename T>
bool Number(std::string_view text, T& value) {
  // Nine characters at most keep any accepted value within int. from_chars must consume the whole
  // field, so "300x" or " 300" fail.
  if (text.empty() || text.size() > 9) return false;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc{} && end == text.data() + text.size();
}

// Only the text is upper-cased, so `prefix` must be given in upper case; "com1:" then matches
// "COM".
bool StartsWith(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    if (std::toupper(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  }
  return true;
}

}  // namespace

std::optional<LinkOptions> ParseLinkOptions(std::string_view text) {
  LinkOptions options;
  // The text needs at least the five characters "COMn:" with the colon fifth, so "COM1" alone and
  // "COM10:" both fail.
  if (!StartsWith(text, "COM") || text.size() < 5 || text[4] != ':') return {};
  if (text[3] != '1' && text[3] != '2') return {};
  options.port = text[3] - '0';
  std::vector<std::string_view> fields = Split(text.substr(5));
  // Speed, parity, data bits and stop bits are all required, so "COM1:300,E,7" is refused.
  if (fields.size() < 4) return {};
  if (!Number(fields[0], options.speed)) return {};
  if (fields[1].size() != 1) return {};
  options.parity = static_cast<char>(std::toupper(static_cast<unsigned char>(fields[1][0])));
  if (std::string_view("SOMEN").find(options.parity) == std::string_view::npos) return {};
  if (!Number(fields[2], options.data_bits)) return {};
  if (!Number(fields[3], options.stop_bits)) return {};
  for (size_t i = 4; i < fields.size(); ++i) {
    std::string_view field = fields[i];
    // RS takes no value: "RS1" matches none of the branches and fails the whole text. Absent
    // time-outs keep their defaults, and a repeated option replaces the earlier one.
    if (StartsWith(field, "RS") && field.size() == 2) {
      options.rts_off = true;
    } else if (StartsWith(field, "CS")) {
      if (!Number(field.substr(2), options.cts_ms)) return {};
    } else if (StartsWith(field, "DS")) {
      if (!Number(field.substr(2), options.dsr_ms)) return {};
    } else if (StartsWith(field, "CD")) {
      if (!Number(field.substr(2), options.cd_ms)) return {};
    } else {
      return {};
    }
  }
  return options;
}

bool PortCanTake(const LinkOptions& o) {
  static constexpr long kRates[] = {75, 110, 150, 300, 600, 1200, 1800,
                                    2400, 4800, 9600, 19200, 38400};
  bool rate = false;
  // The speed must equal a listed rate exactly: 300 passes and 320 fails. Parity and the time-outs
  // are not checked here.
  for (long r : kRates) rate = rate || r == o.speed;
  return rate && o.data_bits >= 5 && o.data_bits <= 8 &&
         (o.stop_bits == 1 || o.stop_bits == 2);
}

}  // namespace korvale
