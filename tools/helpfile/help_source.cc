/*
 * Turns a UTF-8 help source into the fixed-record help file. BuildHelpFile reads the source line
 * by line, storing each line under the latest "== NAME" marker after converting it to code page
 * 437 through ToCp437 and its glyph table. Then, in Sections() order, it pads each line to a
 * record, fills the section's fixed room with blank records and appends the closing line. A
 * `where` label kept for every output record lets CheckHelpFile's problems point back into the
 * source. Any error leaves the output bytes empty.
 */
#include "helpfile/help_source.h"

#include <map>
#include <optional>

#include "custom/help_file.h"
#include "helpfile/help_layout.h"
#include "platform/terminal/cp437.h"

namespace korvale::helpfile {

namespace {

// Code page 437 from the glyphs the screen shows: the suit symbols of the
// control range and the upper half. Other control glyphs are left out: the
// help file keeps to text.
const std::map<char32_t, char>& Glyphs() {
  // The map runs from each glyph's Unicode code point back to its code page 437 byte, for bytes 3
  // to 6 and 128 to 255.
  static const std::map<char32_t, char> glyphs = [] {
    std::map<char32_t, char> map;
    for (int byte = 3; byte <= 6; ++byte) {
      map[Cp437ToUnicode(static_cast<uint8_t>(byte))] = static_cast<char>(byte);
    }
    for (int byte = 128; byte <= 255; ++byte) {
      map[Cp437ToUnicode(static_cast<uint8_t>(byte))] = static_cast<char>(byte);
    }
    return map;
  }();
  return glyphs;
}

// Decodes one UTF-8 character at `at`; nothing when the bytes are not UTF-8.
std::optional<char32_t> NextCodePoint(std::string_view text, size_t& at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  // The lead byte sets the count of continuation bytes: 0xxxxxxx gives 0, 110xxxxx gives 1,
  // 1110xxxx gives 2 and 11110xxx gives 3. Any other lead byte fails. For example, 0xE2 >> 4 is
  // 14, so two bytes follow.
  int extra = lead < 0x80 ? 0 : (lead >> 5) == 6 ? 1 : (lead >> 4) == 14 ? 2
            : (lead >> 3) == 30 ? 3 : -1;
  // Every continuation byte must lie inside the text.
  if (extra < 0 || at + static_cast<size_t>(extra) >= text.size()) {
    return std::nullopt;
  }
  // The lead keeps only its payload bits: 0x3f >> 1 = 0x1f for two bytes, 0x0f for three and 0x07
  // for four.
  char32_t code = extra == 0 ? lead : lead & (0x3f >> extra);
  for (int i = 1; i <= extra; ++i) {
    const auto next = static_cast<unsigned char>(text[at + static_cast<size_t>(i)]);
    if ((next & 0xc0) != 0x80) return std::nullopt;
    code = (code << 6) | (next & 0x3f);
  }
  // `at` moves only on success, past the lead and its continuation bytes.
  at += static_cast<size_t>(extra) + 1;
  return code;
}

// source_lines runs parallel to lines. marker_line is the line of the "== " marker, used to report
// a section that overflows.
struct SectionText {
  int marker_line = 0;
  std::vector<std::string> lines;  // CP437, unpadded
  std::vector<int> source_lines;
};

}  // namespace

Converted ToCp437(std::string_view utf8) {
  Converted out;
  for (size_t at = 0; at < utf8.size();) {
    const size_t start = at;
    const std::optional<char32_t> code = NextCodePoint(utf8, at);
    if (!code) {
      out.error = "bytes that are not UTF-8";
      return out;
    }
    // Printable ASCII passes through unchanged. Control characters and 127 go to the glyph table,
    // where only the suit symbols are found.
    if (*code >= 32 && *code < 127) {
      out.bytes += static_cast<char>(*code);
      continue;
    }
    auto it = Glyphs().find(*code);
    if (it == Glyphs().end()) {
      // A tab gets its own message; any other missing character is quoted as its source bytes.
      out.error = *code == '\t'
                      ? std::string("a tab (use blanks)")
                      : "\"" + std::string(utf8.substr(start, at - start)) +
                            "\", which code page 437 does not have";
      return out;
    }
    out.bytes += it->second;
  }
  return out;
}

BuildResult BuildHelpFile(std::string_view source, std::string_view source_name) {
  BuildResult result;
  auto error = [&](int line, const std::string& text) {
    result.errors.push_back(std::string(source_name) + " line " +
                            std::to_string(line) + ": " + text);
  };

  std::map<std::string, SectionText> sections;
  SectionText* current = nullptr;
  int number = 0;
  // Using `<=` lets a final line with no newline be read. When the source ends with a newline, the
  // empty remainder stops the loop. `number` counts every source line, comments included, so
  // messages match the source's own numbering.
  for (size_t at = 0; at <= source.size();) {
    size_t end = source.find('\n', at);
    if (end == std::string_view::npos) end = source.size();
    std::string_view raw = source.substr(at, end - at);
    const bool last = end == source.size();
    at = end + 1;
    ++number;
    if (last && raw.empty()) break;
    if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
    // Lines starting with ";" are dropped before anything else is checked.
    if (!raw.empty() && raw[0] == ';') continue;
    if (raw.substr(0, 3) == "== ") {
      std::string name(raw.substr(3));
      while (!name.empty() && name.back() == ' ') name.pop_back();
      if (!FindSection(name)) {
        error(number, "unknown section \"" + name + "\" (A to I, J, J1 to J6)");
        // After an unknown or repeated marker, no lines are stored until the next valid marker.
        current = nullptr;
      } else if (sections.count(name)) {
        error(number, "section " + name + " appears twice");
        current = nullptr;
      } else {
        current = &sections[name];
        current->marker_line = number;
      }
      continue;
    }
    const Converted line = ToCp437(raw);
    if (!line.error.empty()) {
      error(number, line.error);
      continue;
    }
    std::string text = line.bytes;
    while (!text.empty() && text.back() == ' ') text.pop_back();
    if (!current) {
      if (!text.empty()) error(number, "text before the first \"== \" section marker");
      continue;
    }
    // Length is counted in code page 437 bytes, so each suit symbol counts as one.
    if (text.size() > kHelpRecordSize) {
      error(number, "the line is " + std::to_string(text.size()) +
                        " characters long; a line holds 80");
      continue;
    }
    if (text == "$") {
      error(number, "the builder writes the catalogue's \"$\" line itself");
      continue;
    }
    current->lines.push_back(text);
    current->source_lines.push_back(number);
  }

  std::vector<std::string> where;
  for (const Section& section : Sections()) {
    auto it = sections.find(section.name);
    if (it == sections.end()) {
      result.errors.push_back(std::string(source_name) + ": section " +
                              section.name + " is missing");
      continue;
    }
    SectionText& text = it->second;
    // Trailing blank lines are dropped from both lists together, keeping them parallel.
    while (!text.lines.empty() && text.lines.back().empty()) {
      text.lines.pop_back();
      text.source_lines.pop_back();
    }
    const int room = section.last_line
                         ? section.last_line - section.first_line + 1
                         : static_cast<int>(text.lines.size()) + 1;
    const int used = static_cast<int>(text.lines.size()) + 1;
    if (used > room) {
      error(text.marker_line,
            "section " + section.name + " needs " + std::to_string(used) +
                " lines with its closing line, but lines " +
                std::to_string(section.first_line) + " to " +
                std::to_string(section.last_line) + " hold " +
                std::to_string(room) + ": shorten it by " +
                std::to_string(used - room));
      continue;
    }
    // Once any error exists, no more bytes are written, but the remaining sections are still
    // checked for being missing or overflowing.
    if (!result.errors.empty()) continue;
    const auto place = [&](int line) {
      return std::string(source_name) + " line " + std::to_string(line);
    };
    for (size_t i = 0; i < text.lines.size(); ++i) {
      std::string padded = text.lines[i];
      padded.resize(kHelpRecordSize, ' ');
      result.bytes += padded;
      where.push_back(place(text.source_lines[i]));
    }
    // The blanks place the closing line on last_line, so the next section starts on its fixed
    // first line.
    for (int i = used; i < room; ++i) {
      result.bytes += std::string(kHelpRecordSize, ' ');
      where.push_back("the blank lines that close section " + section.name);
    }
    result.bytes += section.name == "J" ? SubMenuLine() : LastPageEndLine();
    where.push_back("the closing line of section " + section.name);
  }
  // The layout check runs only on a complete file, with the source labels in `where`.
  if (result.errors.empty()) {
    for (std::string& problem : CheckHelpFile(result.bytes, &where)) {
      result.errors.push_back(std::move(problem));
    }
  }
  // Any error, from the source or from the layout check, leaves bytes empty.
  if (!result.errors.empty()) result.bytes.clear();
  return result;
}

}  // namespace korvale::helpfile
