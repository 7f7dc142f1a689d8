#include "custom/specification_load.h"

#include "frame/keys.h"
#include "frame/program.h"
#include "frame/screen_services.h"

namespace korvale {

namespace {

// A file shorter than this holds at most one record: no list is shown.
constexpr int64_t kListThreshold = 100;

int InRangeOr(int value, int high, int fallback) {
  return value >= 0 && value <= high ? value : fallback;
}

void SetMonochromeColours(Palette& palette) {
  palette.TextColour = 7;
  palette.BackColour = 0;
  palette.BorderColour = 0;
  palette.HighlightColour = 7;
  palette.HighlightColour2 = 7;
}

// Shows the listed specifications and returns the number of the one chosen.
int ChooseSpecification(Console& p, const std::vector<SpecsRecord>& listed) {
  Screen& s = p.screen;
  SetDefaultColours(p.palette);
  NormalColours(p);
  s.Clear();
  s.Print("SELECT THE DESIRED COLOR/DRIVE/PATH SPECIFICATION");
  s.PrintLineEnd();
  s.PrintLineEnd();
  s.Print("FILE NUMBER     FILE NAME");
  HighlightColours(p);
  std::string allowed;
  for (int n = 1; n <= static_cast<int>(listed.size()); ++n) {
    s.Locate(3 + n, 6);
    s.PrintNumber(n);
    // Names are shown as stored, every byte as its glyph.
    s.WriteCells(3 + n, 17, listed[n - 1].name, s.CurrentAttr());
    allowed += static_cast<char>('0' + n);
  }
  ShowLine(p, "SELECT THE DESIRED SPECIFICATION", 25, 1, p.palette.TextColour);
  return ChooseKey(p, allowed, 1)[0] - '0';
}

}  // namespace

void SetDefaultColours(Palette& palette) {
  palette.TextColour = 7;
  palette.BackColour = 1;
  palette.BorderColour = 1;
  palette.HighlightColour = 14;
}

void ApplySpecification(Palette& palette, GameSettings& game,
                        const SpecsRecord& record) {
  palette.TextColour = InRangeOr(record.text_colour, 15, 7);
  palette.BackColour = InRangeOr(record.back_colour, 7, 1);
  palette.BorderColour = InRangeOr(record.border_colour, 15, 1);
  palette.HighlightColour = InRangeOr(record.highlight_colour, 15, 14);
  palette.HighlightColour2 = InRangeOr(record.highlight_colour2, 15, 0);
  if (record.Blank()) SetDefaultColours(palette);
  if (palette.MonochromeAdapter) SetMonochromeColours(palette);
  game.PersonalDirectory = TrimRight(record.directory);
}

void LoadSpecification(Program& p) {
  ProgramState& st = p.st;
  p.palette.MonochromeAdapter = QueryVideo(p).kind == VideoKind::kMonochrome;
  st.ErrorLocation = "SPECS";
  try {
    RecordFile specs = OpenSpecs(p.disk, /*read_only_will_do=*/true);
    int chosen = 1;
    if (specs.Length() >= kListThreshold) {
      const std::vector<SpecsRecord> listed = ListedSpecifications(specs);
      if (!listed.empty()) chosen = ChooseSpecification(p, listed);
    }
    ApplySpecification(p.palette, p.st.game, DecodeSpecsRecord(specs.Read(chosen)));
  } catch (const RuntimeFault& fault) {
    // The trap shows the fault; start-up then goes on with the defaults,
    // since the deal files are still to be found.
    ApplySpecification(p.palette, p.st.game, SpecsRecord{});
    if (p.error_handler) p.error_handler(p, fault);
  }
  st.ErrorLocation = "";
}

}  // namespace korvale
