/*
 * Lists the stored specifications, takes the number of the record to change or write, and makes a
 * stored record the one in force before any entry is made. Depending on the display and the
 * record, it then runs the name and directory entries, the colour entries, or a C/D/M choice. It
 * builds the record to write from the palette, the entered name and the current personal
 * directory. Writing goes through WriteSpecsRecord with the new-record flag, so a new record gets
 * the ordered write.
 */
#include "custom/specification_customise.h"

#include "custom/specification_entries.h"
#include "custom/specification_load.h"
#include "frame/field_editors.h"
#include "frame/keys.h"
#include "frame/main_menu.h"
#include "frame/program.h"
#include "frame/prompts.h"
#include "frame/screen_services.h"

namespace korvale {

namespace {

void ShowStoredSpecifications(Console& p,
                              const std::vector<SpecsRecord>& listed) {
  Screen& s = p.screen;
  ShowLine(p, " FILE NUMBER ", 3, 3, p.palette.BackColour);
  ShowLine(p, " FILE NAME ", 3, 20, p.palette.BackColour);
  for (int n = 1; n <= static_cast<int>(listed.size()); ++n) {
    NormalColours(p);
    s.Locate(3 + n, 10);
    s.PrintNumber(n);
    HighlightColours(p);
    s.WriteCells(3 + n, 23, listed[static_cast<size_t>(n - 1)].name,
                 s.CurrentAttr());
  }
}

// The record to change or write, or 0 when none is typed. A number beyond
// the first free record would leave a gap that ends the list before it, so
// it is refused.
int ChooseRecordNumber(Console& p, int first_free) {
  ShowLine(p, "ENTER THE NUMBER OF THE FILE TO BE CHANGED/WRITTEN   _", 18, 1,
           p.palette.HighlightColour);
  ShowLine(p, "TO WRITE A NEW SPECIFICATION ENTER THE NEXT HIGHER NUMBER", 25, 1,
           p.palette.TextColour);
  for (;;) {
    const std::string typed = EditTextField(p, "123456789", 18, 54, 1);
    if (typed.empty()) return 0;
    const int number = typed[0] - '0';
    // With three records listed, first_free is 4: typing 4 writes a new record and 5 beeps. With
    // nine listed, first_free is 10, so every digit picks a stored record and no new one can be
    // written.
    if (number <= first_free) return number;
    p.screen.Beep();
  }
}

// The record as it is written: on a monochrome display a stored record
// keeps its own colours, since none could be chosen.
SpecsRecord RecordToWrite(const Palette& palette, const GameSettings& game,
                          const SpecsEdit& edit) {
  SpecsRecord out;
  out.name = edit.new_name;
  // A new record on a monochrome display takes the palette's colours as they stand.
  if (palette.MonochromeAdapter && !edit.new_record) {
    out.text_colour = edit.stored.text_colour;
    out.back_colour = edit.stored.back_colour;
    out.highlight_colour = edit.stored.highlight_colour;
    out.highlight_colour2 = edit.stored.highlight_colour2;
  } else {
    out.text_colour = palette.TextColour;
    out.back_colour = palette.BackColour;
    out.highlight_colour = palette.HighlightColour;
    out.highlight_colour2 = palette.HighlightColour2;
  }
  // The border is never entered; it is always written as the background colour.
  out.border_colour = out.back_colour;
  out.directory = game.PersonalDirectory;
  return out;
}

}  // namespace

Step CustomiseSpecifications(Program& p) {
  ProgramState& st = p.st;
  NormalColours(p);
  p.screen.Clear();
  ShowLine(p, "CURRENT COLOR AND DRIVE/PATH SPECIFICATIONS ON FILE ARE:", 1, 1,
           p.palette.TextColour);
  RecordFile specs = OpenSpecs(p.disk, /*read_only_will_do=*/false);
  const std::vector<SpecsRecord> listed = ListedSpecifications(specs);
  ShowStoredSpecifications(p, listed);
  const int first_free = static_cast<int>(listed.size()) + 1;

  SpecsEdit edit;
  edit.number = ChooseRecordNumber(p, first_free);
  if (edit.number == 0) return kMainMenuFull;
  edit.new_record = edit.number == first_free;
  edit.stored = DecodeSpecsRecord(specs.Read(edit.number));
  edit.new_name = edit.stored.name;
  // From here on the chosen record is in force, whatever follows.
  if (edit.new_record) {
    // A new record starts with no directory, so unless one is entered it is written blank.
    st.game.PersonalDirectory = "";
  } else {
    ApplySpecification(p.palette, st.game, edit.stored);
  }

  if (p.palette.MonochromeAdapter) {
    NormalColours(p);
    p.screen.Clear();
    ShowLine(p, "COLORS CANNOT BE SET WITH A MONOCHROME ADAPTER", 5, 1,
             p.palette.TextColour);
    EnterName(p, edit);
    EnterDirectory(p, p.disk, p.st.game);
  } else if (edit.new_record) {
    EnterColours(p, edit);
  } else {
    SetPrompt(p, Prompt::kChangeSpecs);
    ShowPrompt(p, 25, 1, p.palette.TextColour, p.palette.HighlightColour);
    const std::string choice = ChooseKey(p, "CDM", 1);
    // M leaves without writing, but the stored record applied above stays in force.
    if (choice == "M") return kMainMenuFull;
    // D asks only for the directory; the name written is the stored one, since EnterName is not
    // run on this path.
    if (choice == "D") {
      ClearToScreenEnd(p, 8, 1);
      EnterDirectory(p, p.disk, p.st.game);
    } else {
      EnterColours(p, edit);
    }
  }
  WriteSpecsRecord(specs, edit.number, RecordToWrite(p.palette, st.game, edit),
                   edit.new_record);
  return kMainMenuFull;
}

}  // namespace korvale
