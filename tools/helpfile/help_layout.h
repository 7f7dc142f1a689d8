#pragma once
// The sections of the help file and the rules a help file must keep so that
// the program's pager shows every page whole: each section at its fixed
// line, closed by its last page end (or, for the catalogue, its sub-menu
// line) just before the next, pages that fit the screen, PgUp that goes back
// one page, and only characters the screen shows as themselves.

#include <string>
#include <string_view>
#include <vector>

namespace korvale::helpfile {

struct Section {
  std::string name;   // "A" to "I", "J" (the catalogue), "J1" to "J6"
  int first_line;     // 1-based line of its heading
  int last_line;      // the line of its closing page end or sub-menu; 0 for
                      // the last section, which ends with the file
  std::string title;  // the fixed heading of topics A to I; "" otherwise
};

// The sections in file order.
const std::vector<Section>& Sections();
// The section called `name`, or null.
const Section* FindSection(std::string_view name);

// The closing lines the builder writes: a page end with "*" in column 80,
// and the catalogue's sub-menu line.
std::string LastPageEndLine();
std::string SubMenuLine();

// Every way the help file `bytes` breaks the rules, as sentences naming the
// line; empty when the file is sound. `where`, when given, names the place
// each file line came from (index 0 is line 1), for messages that point into
// the source instead.
std::vector<std::string> CheckHelpFile(
    std::string_view bytes, const std::vector<std::string>* where = nullptr);

}  // namespace korvale::helpfile
