/*
 * Checks a help file cut into fixed 80-byte records against the fixed section table. CheckHelpFile
 * rejects a byte count that is not a whole number of records; a Checker then splits the bytes into
 * lines, and Run walks Sections() in file order, stopping with one problem if the file ends before
 * a section does. For each section, CheckSection tests its heading and closing line, CheckLine
 * tests each line by its kind, and CheckPages splits the section into pages to test screen height
 * and where PgUp lands. Problems collect in order in one list, named by the caller's `where`
 * labels when given.
 */
#include "helpfile/help_layout.h"

#include <algorithm>

#include "custom/help_file.h"
#include "frame/keys.h"

namespace korvale::helpfile {

namespace {

// One screenful as the pager shows it; headings, page ends and sub-menu lines are never counted in
// `lines`.
struct Page {
  int start;  // first line shown (the heading, or the line after a page end)
  int end;    // its page end or sub-menu line
  int lines;  // lines it shows below its heading
  int limit;  // lines the screen holds for it
};

class Checker {
 public:
  // Every record is cut at full length because CheckHelpFile has already checked that the size is
  // a whole number of records; CheckLine relies on this when it reads line[78], line[79],
  // line.back() and substr(1).
  Checker(std::string_view bytes, const std::vector<std::string>* where)
      : where_(where) {
    for (size_t at = 0; at < bytes.size(); at += kHelpRecordSize) {
      lines_.emplace_back(bytes.substr(at, kHelpRecordSize));
    }
  }

  std::vector<std::string> Run() {
    const auto& sections = Sections();
    for (size_t i = 0; i < sections.size(); ++i) {
      const Section& section = sections[i];
      if (Count() < std::max(section.first_line, section.last_line)) {
        Problem("the file ends at line " + std::to_string(Count()) +
                ", before section " + section.name + " ends at line " +
                std::to_string(section.last_line));
        break;
      }
      // The last section closes at the file's final line, wherever that falls.
      CheckSection(section, section.last_line ? section.last_line : Count());
    }
    return problems_;
  }

 private:
  int Count() const { return static_cast<int>(lines_.size()); }
  // Lines are numbered from 1, as in Section.
  const std::string& Line(int n) const { return lines_[static_cast<size_t>(n - 1)]; }
  HelpLineKind Kind(int n) const { return KindOf(Line(n)); }

  // A `where` label is used only when the list reaches line n; otherwise the message falls back to
  // the bare line number.
  std::string Place(int n) const {
    if (where_ && n <= static_cast<int>(where_->size())) {
      return (*where_)[static_cast<size_t>(n - 1)];
    }
    return "line " + std::to_string(n);
  }
  void Problem(std::string text) { problems_.push_back(std::move(text)); }
  void Problem(int n, const std::string& text) {
    problems_.push_back(Place(n) + ": " + text);
  }

  void CheckSection(const Section& s, int closing) {
    const std::string name = "section " + s.name;
    // The title is compared with what follows the "!" column, with blanks trimmed on the right.
    if (Kind(s.first_line) != HelpLineKind::kHeading) {
      Problem(s.first_line, name + " must begin with its \"!\" heading");
    } else if (!s.title.empty() &&
               TrimRight(std::string_view(Line(s.first_line)).substr(1)) !=
                   s.title) {
      Problem(s.first_line, name + "'s heading must be \"" + s.title + "\"");
    }
    // Only the catalogue "J" closes with a sub-menu line; its entries J1 to J6 close with a last
    // page end, as the topics do.
    const bool catalogue = s.name == "J";
    if (catalogue ? Kind(closing) != HelpLineKind::kSubMenu
                  : !IsLastPageEnd(Line(closing))) {
      Problem(closing, name + " must end here with " +
                           (catalogue ? "its \"$\" sub-menu line"
                                      : "a page end marked \"*\" in column 80"));
    }
    for (int n = s.first_line; n <= closing; ++n) CheckLine(s, n, closing);
    CheckPages(s, closing);
  }

  void CheckLine(const Section& s, int n, int closing) {
    const std::string& line = Line(n);
    for (unsigned char c : line) {
      // Bytes 3 to 6 (the suit symbols) and every byte from 32 up pass. Only the first bad byte of
      // a line is reported.
      if (c < 32 && (c < 3 || c > 6)) {
        Problem(n, "control character " + std::to_string(c) +
                       " (only the suit symbols show as themselves)");
        break;
      }
    }
    const HelpLineKind kind = KindOf(line);
    const std::string_view rest = std::string_view(line).substr(1);
    switch (kind) {
      case HelpLineKind::kHeading:
        if (n != s.first_line) {
          Problem(n, "a heading inside section " + s.name +
                         " (each section has one, on its first line)");
        }
        break;
      case HelpLineKind::kTextColour:
        // Column 80 of an "@" line must stay blank.
        if (line.back() != ' ') {
          Problem(n, "an \"@\" line shows columns 2 to 79 only");
        }
        break;
      case HelpLineKind::kTwoColour:
        if (std::count(line.begin(), line.end(), '%') % 2 != 0) {
          Problem(n, "an odd number of \"%\" (they open and close the "
                     "pieces in the text colour)");
        }
        // KindOf classes such a line by its "%" even though column 1 marks a page end or a
        // sub-menu.
        if (line[0] == '#' || line[0] == '$') {
          Problem(n, "a \"%\" makes a page-end or sub-menu line a text line");
        }
        // Its first piece keeps the colours in force: those of a heading
        // (inverse) or of an "@" line (the text colour, like the second
        // piece) would hide where the pieces change.
        if (n > 1 && (Kind(n - 1) == HelpLineKind::kHeading ||
                      Kind(n - 1) == HelpLineKind::kTextColour)) {
          Problem(n, "a line with \"%\" pieces right below a heading or an "
                     "\"@\" line starts in that line's colours");
        }
        break;
      case HelpLineKind::kPageEnd: {
        // Only the section's own closing line may carry "*" in column 80; that column is left out
        // of the body, which must otherwise be blank.
        const bool closes = IsLastPageEnd(line) && n == closing;
        const std::string_view body =
            closes ? rest.substr(0, rest.size() - 1) : rest;
        if (IsLastPageEnd(line) && !closes) {
          Problem(n, "a last page end (\"*\" in column 80) before the end "
                     "of section " + s.name);
        } else if (body.find_first_not_of(' ') != std::string_view::npos) {
          Problem(n, "text on a page-end line is never shown");
        }
        break;
      }
      case HelpLineKind::kSubMenu:
        if (s.name != "J" || n != closing) {
          Problem(n, "a sub-menu line outside the end of the catalogue");
        }
        break;
      case HelpLineKind::kOrdinary:
        // Indexes 78 and 79 are columns 79 and 80.
        if (line[78] != ' ' || line[79] != ' ') {
          Problem(n, "an ordinary line shows columns 1 to 78 only");
        }
        break;
    }
  }

  // The first page starts at the heading with the heading limit. Each page end or sub-menu line
  // closes a page, and the next page starts on the line after it with the continuation limit. The
  // walk stops at `closing`, which is itself a page end or sub-menu line, so no page is left open.
  // For example, a heading at 10 and a page end at 30, with only text between, give {10, 30, 19,
  // kHeadingPageLines}.
  std::vector<Page> PagesOf(const Section& s, int closing) const {
    std::vector<Page> pages;
    Page page{s.first_line, 0, 0, kHeadingPageLines};
    for (int n = s.first_line + 1; n <= closing; ++n) {
      const HelpLineKind kind = Kind(n);
      if (kind == HelpLineKind::kPageEnd || kind == HelpLineKind::kSubMenu) {
        page.end = n;
        pages.push_back(page);
        page = Page{n + 1, 0, 0, kContinuationPageLines};
      } else if (kind != HelpLineKind::kHeading) {
        ++page.lines;
      }
    }
    return pages;
  }

  // Where the pager's PgUp from line `end` starts showing.
  int PageBack(int end) const {
    int n = std::max(end - 25, 1);
    for (;; --n) {
      const HelpLineKind kind = Kind(n);
      if (kind == HelpLineKind::kHeading) return n;
      if (kind == HelpLineKind::kPageEnd) return n + 1;
      if (n == 1) return 1;
    }
  }

  void CheckPages(const Section& s, int closing) {
    const std::vector<Page> pages = PagesOf(s, closing);
    for (size_t k = 0; k < pages.size(); ++k) {
      const Page& page = pages[k];
      if (page.lines > page.limit) {
        Problem(page.start, "the page from here to " + Place(page.end) +
                                " shows " + std::to_string(page.lines) +
                                " lines; the screen holds " +
                                std::to_string(page.limit));
      }
      // PgUp is offered outside the catalogue only.
      if (k == 0 || s.name[0] == 'J') continue;
      const int back = PageBack(page.end);
      if (back != pages[k - 1].start) {
        Problem(page.end,
                "PgUp here would show from " + Place(back) +
                    " instead of the page before, from " +
                    Place(pages[k - 1].start) +
                    ": the two pages must span at least 25 lines together");
      }
    }
  }

  std::vector<std::string> lines_;
  const std::vector<std::string>* where_;
  std::vector<std::string> problems_;
};

}  // namespace

// The table is built once. Topics take their key letter as their name, then come "J" at
// kCatalogueStart and "J1" onwards. Each section's last line is one before the next section's
// first line, so the list must be in ascending line order. The final section keeps last_line 0.
const std::vector<Section>& Sections() {
  static const std::vector<Section> sections = [] {
    std::vector<Section> list;
    for (const HelpTopic& topic : kHelpTopics) {
      list.push_back({std::string(1, topic.key), topic.first_line, 0,
                      std::string(topic.title)});
    }
    list.push_back({"J", kCatalogueStart, 0, ""});
    for (size_t i = 0; i < kCatalogueEntries.size(); ++i) {
      list.push_back({"J" + std::to_string(i + 1), kCatalogueEntries[i], 0, ""});
    }
    for (size_t i = 0; i + 1 < list.size(); ++i) {
      list[i].last_line = list[i + 1].first_line - 1;
    }
    return list;
  }();
  return sections;
}

const Section* FindSection(std::string_view name) {
  for (const Section& section : Sections()) {
    if (section.name == name) return &section;
  }
  return nullptr;
}

// "#" in column 1, blanks, and "*" in column 80.
std::string LastPageEndLine() {
  std::string line = "#";
  line.resize(kHelpRecordSize, ' ');
  line.back() = '*';
  return line;
}

std::string SubMenuLine() {
  std::string line = "$";
  line.resize(kHelpRecordSize, ' ');
  return line;
}

std::vector<std::string> CheckHelpFile(std::string_view bytes,
                                       const std::vector<std::string>* where) {
  // An empty file is rejected as well. For example, 8000 bytes make 100 lines, while 8001 bytes
  // give this single problem.
  if (bytes.empty() || bytes.size() % kHelpRecordSize != 0) {
    return {"the file holds " + std::to_string(bytes.size()) +
            " bytes, not a whole number of 80-character lines"};
  }
  return Checker(bytes, where).Run();
}

}  // namespace korvale::helpfile
