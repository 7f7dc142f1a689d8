#include "custom/help_pager.h"

#include <algorithm>
#include <string>

#include "custom/help_file.h"
#include "frame/keys.h"
#include "frame/program.h"
#include "frame/prompts.h"
#include "frame/screen_services.h"

namespace korvale {

namespace {

const std::string kPgUp = ExtendedKey(scan::kPgUp);
const std::string kPgDn = ExtendedKey(scan::kPgDn);

// Writes bytes of the help text from the cursor as glyphs, so that a line
// feed or cursor-left byte in the file cannot move the cursor, then ends the
// line. Lines shown are at most 79 cells wide and start in column 1.
void ShowBytes(Screen& s, std::string_view text) {
  s.WriteCells(s.CursorRow(), s.CursorColumn(), text, s.CurrentAttr());
  s.Locate(0, std::min(s.CursorColumn() + static_cast<int>(text.size()),
                       Screen::kColumns));
}

class Pager {
 public:
  Pager(Console& p, RecordFile& text_file, bool in_catalogue)
      : p_(p), file_(text_file), in_catalogue_(in_catalogue) {}

  void Run(int line) {
    bool new_page = true;
    for (;;) {
      if (new_page) NewPage();
      new_page = false;
      // Past the end of the file the topic is over.
      if (static_cast<int64_t>(line - 1) * kHelpRecordSize >= file_.Length()) {
        return;
      }
      const std::string text = file_.Read(line);
      Show(text);
      switch (KindOf(text)) {
        case HelpLineKind::kSubMenu: {
          const char key = SubMenuKey();
          if (key == kEscape) return;
          line = kCatalogueEntries[static_cast<size_t>(key - '1')];
          new_page = true;
          continue;
        }
        case HelpLineKind::kPageEnd: {
          const std::string key = PageEndKey();
          const bool last = IsLastPageEnd(text);
          if (key == kPgUp) {
            line = PageBack(line);
            new_page = true;
            continue;
          }
          if (!last) {
            ContinuationPage();
          } else if (key == kPgDn) {
            // The next topic's heading clears the screen itself.
            if (line >= kLastTopicLine) return;
          } else if (in_catalogue_) {
            line = kCatalogueStart;
            new_page = true;
            continue;
          } else {
            return;
          }
          break;
        }
        default:
          break;
      }
      ++line;
    }
  }

 private:
  void NewPage() {
    NormalColours(p_);
    p_.screen.Clear();
  }

  void Show(const std::string& text) {
    Screen& s = p_.screen;
    switch (KindOf(text)) {
      case HelpLineKind::kHeading:
        heading_ = TrimRight(std::string_view(text).substr(1));
        NewPage();
        InverseColours(p_);
        CentreText(p_, std::string_view(heading_), 1, 1);
        break;
      case HelpLineKind::kTextColour:
        s.Colour(p_.palette.TextColour, p_.palette.BackColour);
        ShowBytes(s, " " + text.substr(1, 78));
        s.PrintLineEnd();
        break;
      case HelpLineKind::kTwoColour: {
        // The first piece keeps the colours in force; then text colour and
        // highlight take turns.
        ShowBytes(s, " ");
        size_t start = 0;
        for (int piece = 0;; ++piece) {
          const size_t end = text.find('%', start);
          if (piece > 0) {
            s.Colour(piece % 2 == 1 ? p_.palette.TextColour : p_.palette.HighlightColour,
                     p_.palette.BackColour);
          }
          ShowBytes(s, std::string_view(text).substr(
                           start, end == std::string::npos ? end : end - start));
          if (end == std::string::npos) break;
          start = end + 1;
        }
        s.PrintLineEnd();
        break;
      }
      case HelpLineKind::kPageEnd:
      case HelpLineKind::kSubMenu:
        break;
      case HelpLineKind::kOrdinary:
        HighlightColours(p_);
        ShowBytes(s, " " + text.substr(0, 78));
        s.PrintLineEnd();
        break;
    }
  }

  // The page-end prompt and its answer: the space bar, or outside the
  // catalogue also PgUp or PgDn.
  std::string PageEndKey() {
    NormalColours(p_);
    ClearToLineEnd(p_, 25, 1);
    InColour(p_, p_.palette.TextColour).PrintAt(25, 1, " STRIKE THE ");
    InColour(p_, p_.palette.HighlightColour).Print(" SPACE BAR ");
    if (!in_catalogue_) {
      InColour(p_, p_.palette.TextColour).Print(" or ");
      InColour(p_, p_.palette.HighlightColour).Print(" PgUp ");
      InColour(p_, p_.palette.TextColour).Print(" or ");
      InColour(p_, p_.palette.HighlightColour).Print(" PgDn ");
    }
    InColour(p_, p_.palette.TextColour).Print(" TO CONTINUE");
    const std::string allowed = in_catalogue_ ? " " : kPgUp + kPgDn + " ";
    // The allowed set holds the scan codes of PgUp and PgDn as characters:
    // the letters I and Q typed alone are no page keys.
    for (;;) {
      const std::string key = ChooseKey(p_, allowed, 1);
      if (key == " " || key == kPgUp || key == kPgDn) return key;
    }
  }

  char SubMenuKey() {
    SetPrompt(p_, Prompt::kEscExit);
    ShowPrompt(p_, 25, 1, p_.palette.TextColour, p_.palette.HighlightColour);
    return ChooseKey(p_, "123456\x1b", 1)[0];
  }

  void ContinuationPage() {
    NewPage();
    InverseColours(p_);
    ClearToLineEnd(p_, 1, 1);
    p_.screen.Print(" " + heading_);
    p_.screen.PrintLineEnd();
    HighlightColours(p_);
    p_.screen.PrintLineEnd();
  }

  // The line a page back starts from: 25 lines up, then back to the heading
  // or to the line after the page end found there. A file whose first line
  // is neither shows from its first line.
  int PageBack(int line) {
    line = std::max(line - 25, 1);
    for (;; --line) {
      const HelpLineKind kind = KindOf(file_.Read(line));
      if (kind == HelpLineKind::kHeading) return line;
      if (kind == HelpLineKind::kPageEnd) return line + 1;
      if (line == 1) return 1;
    }
  }

  Console& p_;
  RecordFile& file_;
  bool in_catalogue_;
  std::string heading_;
};

}  // namespace

void ShowHelpFrom(Console& p, RecordFile& text_file, int first_line,
                  bool in_catalogue) {
  Pager(p, text_file, in_catalogue).Run(first_line);
}

}  // namespace korvale
