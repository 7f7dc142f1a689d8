/*
 * Screen entries of the customisation: the colour table and three colour fields, the
 * specification's name and the personal directory. Every value is stored into the palette, the
 * SpecsEdit or GameSettings as soon as it is entered, so the next redraw already uses it.
 * EnterColours and EnterDirectory each loop over their whole screen until the "changes?" prompt
 * gets N, and EnterColours runs EnterName on each pass.
 */
#include "custom/specification_entries.h"

#include <string>
#include <string_view>
#include <vector>

#include "custom/specs_directory.h"
#include "frame/field_editors.h"
#include "frame/keys.h"
#include "frame/program.h"
#include "frame/prompts.h"
#include "frame/screen_services.h"

namespace korvale {

namespace {

// Column where every colour field starts; an empty colour entry echoes the kept value one column
// to the left of it.
constexpr int kColourColumn = 60;

// Prints bytes from a file at the cursor, each as its glyph, and moves on.
void PrintGlyphs(Console& p, std::string_view text) {
  Screen& s = p.screen;
  const int row = s.CursorRow();
  const int column = s.CursorColumn();
  s.WriteCells(row, column, text, s.CurrentAttr());
  // Moving the cursor past the written cells lets a following Print go on after them; a 10-byte
  // name written at column 49 leaves the cursor at 59.
  s.Locate(row, column + static_cast<int>(text.size()));
}

void ShowColourOptions(Console& p) {
  Screen& s = p.screen;
  for (int row = 2; row <= 12; ++row) ClearToLineEnd(p, row, 1);
  ShowLine(p, " SET/CHANGE PROGRAM DISPLAY COLORS AND/OR PERSONAL SUBDIRECTORY ",
           1, 1, p.palette.BackColour);
  ShowLine(p, "COLOR OPTIONS ARE:", 3, 1, p.palette.HighlightColour);
  const std::vector<std::string>& names = ColourNames();
  // Colours 0-15 are typed as 1-16: typed 1-8 go down column 1 on rows 5-12, 9 goes to row 5 of
  // column 30 with its own spacing, and 10-16 fill rows 6-12 of column 30.
  for (int colour = 0; colour < 16; ++colour) {
    const int typed = colour + 1;
    std::string number;
    int row, column;
    if (typed <= 8) {
      row = 4 + typed, column = 1;
      number = " " + std::to_string(typed) + ".  ";
    } else if (typed == 9) {
      row = 5, column = 30;
      number = "  9. ";
    } else {
      row = typed - 4, column = 30;
      number = " " + std::to_string(typed) + ".  ";
    }
    s.Locate(row, column);
    s.Colour(p.palette.TextColour, p.palette.BackColour);
    s.Print(number);
    // A name in the background colour would not be seen.
    const bool hidden = colour == p.palette.BackColour || colour == p.palette.BackColour + 8;
    // With background 1, colours 1 and 9 are named in the text colour instead of their own.
    s.Colour(hidden ? p.palette.TextColour : colour, p.palette.BackColour);
    s.Print(names[static_cast<size_t>(colour)]);
  }
  SetPrompt(p, Prompt::kEraseOrWrite);
  ShowPrompt(p, 25, 1, p.palette.TextColour, p.palette.HighlightColour);
}

void DrawColourRow(Console& p, int row, std::string_view label, int colour,
                   std::string_view range, int length) {
  Screen& s = p.screen;
  ClearToLineEnd(p, row, 1);
  HighlightColours(p);
  s.Locate(row, 1);
  s.Print(label);
  NormalColours(p);
  // The current colour is shown in its typed form, one above the stored value.
  s.PrintNumber(colour + 1);
  HighlightColours(p);
  s.Print(range);
  s.Locate(row, kColourColumn);
  s.Print(std::string(static_cast<size_t>(length), '_'));
}

// One colour field: typed as 1 to `highest`, stored one lower. An empty
// entry keeps the colour; a number out of range beeps and is asked again.
int EnterColour(Console& p, int row, std::string_view allowed, int length,
                int highest, int colour) {
  for (;;) {
    const std::string typed =
        EditTextField(p, allowed, row, kColourColumn, length);
    if (typed.empty()) {
      p.screen.Locate(row, kColourColumn - 1);
      p.screen.PrintNumber(colour + 1);
      return colour;
    }
    // The two-digit field accepts 0, so 0, 00 and 17 all beep; typing 16 stores 15.
    const int value = std::stoi(typed);
    if (value >= 1 && value <= highest) return value - 1;
    p.screen.Beep();
  }
}

}  // namespace

void EnterColours(Console& p, SpecsEdit& edit) {
  for (;;) {
    ClearToLineEnd(p, 18, 1);
    ShowColourOptions(p);
    EnterName(p, edit);
    // Foreground and background take 1-8 (stored 0-7), the first highlight 1-16 (stored 0-15).
    DrawColourRow(p, 15, "SELECT FOREGROUND COLOR (CURRENT =", p.palette.TextColour,
                  ") - TYPE (1 to 8)", 1);
    DrawColourRow(p, 16, "SELECT BACKGROUND COLOR (CURRENT =", p.palette.BackColour,
                  ") - TYPE (1 to 8)", 1);
    DrawColourRow(p, 17, "SELECT TEXT COLOR #1    (CURRENT =",
                  p.palette.HighlightColour, ") - TYPE (1 to 16)", 2);
    p.palette.TextColour = EnterColour(p, 15, "12345678", 1, 8, p.palette.TextColour);
    p.palette.BackColour = EnterColour(p, 16, "12345678", 1, 8, p.palette.BackColour);
    p.palette.HighlightColour =
        EnterColour(p, 17, "0123456789", 2, 16, p.palette.HighlightColour);
    SetPrompt(p, Prompt::kChanges);
    ShowPrompt(p, 25, 1, p.palette.TextColour, p.palette.HighlightColour);
    // Y redraws the whole screen and asks for the name and all three colours again.
    if (ChooseKey(p, "YN", 1) == "N") return;
  }
}

void EnterName(Console& p, SpecsEdit& edit) {
  Screen& s = p.screen;
  ShowLine(p, "ENTER THE DESIRED SPECIFICATION NAME (CURRENT = ", 14, 1,
           p.palette.HighlightColour);
  NormalColours(p);
  s.Locate(14, 49);
  PrintGlyphs(p, TrimRight(edit.stored.name));
  HighlightColours(p);
  s.Print("):");
  const std::string typed =
      EditTextField(p, "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ\\:", 14, 63, 10);
  // An empty entry keeps the stored name and rewrites it padded to the field's ten columns, so the
  // field shows the kept name in full.
  if (typed.empty()) {
    edit.new_name = edit.stored.name;
    std::string shown = TrimRight(edit.new_name);
    shown.resize(kSpecsNameLength, ' ');
    PutTextDirect(p, 0, shown, 14, 63, AttributeFor(p.palette, p.palette.HighlightColour));
  } else {
    edit.new_name = typed;
  }
  if (TrimRight(edit.new_name).empty()) edit.new_name = "DEFAULT";
}

void EnterDirectory(Console& p, Disk& disk, GameSettings& game) {
  Screen& s = p.screen;
  for (;;) {
    ShowLine(p,
             "SELECT DRIVE/PATH FOR PERSONAL BIDDING RECORD. CURRENT DRIVE/PATH IS -",
             20, 1, p.palette.HighlightColour);
    NormalColours(p);
    ClearToLineEnd(p, 21, 1);
    s.SetCursorVisible(false);
    PrintGlyphs(p, game.PersonalDirectory.empty()
                       ? "THERE IS NO DRIVE/PATH SPECIFICATION ON FILE"
                       : game.PersonalDirectory);
    SetPrompt(p, Prompt::kEraseOrWrite);
    ShowPrompt(p, 25, 1, p.palette.TextColour, p.palette.HighlightColour);
    for (;;) {
      HighlightColours(p);
      const std::string typed =
          EditTextField(p, p.entry.Digits + p.entry.Letters + "\\:.", 22, 1, 63);
      // An empty entry keeps the current directory: the message row is cleared and the directory
      // shown again on the entry row.
      if (typed.empty()) {
        ClearToLineEnd(p, 24, 1);
        HighlightColours(p);
        ClearToLineEnd(p, 22, 1);
        PrintGlyphs(p, game.PersonalDirectory);
        break;
      }
      // The typed text is turned into the stored prefix form before it is checked, so the check
      // and the stored value are the same string.
      const std::string directory = PersonalDirectoryFromEntry(typed);
      // A directory that is not there would fail only at the next game.
      if (DirectoryExists(disk, directory)) {
        game.PersonalDirectory = directory;
        ClearToLineEnd(p, 24, 1);
        break;
      }
      // A directory that cannot be listed is refused, and the inner loop asks again without
      // redrawing the heading.
      s.Beep();
      ShowLine(p, "DIRECTORY NOT FOUND - TYPE ANOTHER OR ESC", 24, 1,
               p.palette.TextColour);
    }
    SetPrompt(p, Prompt::kChanges);
    ShowPrompt(p, 25, 1, p.palette.TextColour, p.palette.HighlightColour);
    if (ChooseKey(p, "YN", 1) == "N") return;
  }
}

}  // namespace korvale
