#pragma once
// The readable source of the help file, and the builder that lays it out.
//
// The source is UTF-8 text. Lines starting with ";" are comments. A line
// "== X" starts section X: topics "A" to "I", the catalogue "J" and its
// entries "J1" to "J6", each once. Every other line is one line of the help
// file as it will be shown, its first character deciding its kind ("!"
// heading, "@" text colour, "%" pieces, "#" page end, anything else
// ordinary). Blank lines at the end of a section are dropped. The builder
// adds each section's closing line (the last page end, or the catalogue's
// sub-menu line), the blank lines that bring it to its fixed place, and the
// blanks that pad every line to 80 characters.

#include <string>
#include <string_view>
#include <vector>

namespace korvale::helpfile {

struct BuildResult {
  std::string bytes;                // the help file; empty when refused
  std::vector<std::string> errors;  // why it was refused
};

BuildResult BuildHelpFile(std::string_view source,
                          std::string_view source_name = "help source");

// The CP437 form of one UTF-8 line, or an error naming the first character
// that code page 437 does not have.
struct Converted {
  std::string bytes;
  std::string error;
};
Converted ToCp437(std::string_view utf8);

}  // namespace korvale::helpfile
