#include "library/deal_files.h"

#include <optional>

#include "frame/file_roles.h"
#include "frame/keys.h"
#include "frame/main_menu.h"
#include "frame/program.h"
#include "frame/screen_services.h"
#include "frame/startup.h"
#include "library/deal_record.h"
#include "platform/record_file.h"

namespace korvale {

namespace {

// Opens a record file for reading, or nothing when it is absent or its drive
// is not ready: a probe for a file leaves no trace.
std::optional<RecordFile> Probe(Disk& disk, const std::string& path,
                                int record_length) {
  try {
    return RecordFile::Open(disk, path, OpenMode::kRead, record_length);
  } catch (const RuntimeFault& fault) {
    if (fault.IsAbsent()) return std::nullopt;
    throw;
  }
}

bool Usable(std::optional<RecordFile>& file) {
  return file && file->Length() > 0;
}

// Searches A:, B:, C: for a non-empty DEALREC; returns the drive prefix, or
// nothing when no drive has one. A drive that is not ready counts as one
// without the file, and the search goes on with the next drive.
std::optional<std::string> SearchDrives(Disk& disk) {
  for (const char* prefix : {"A:", "B:", "C:"}) {
    auto file = Probe(disk, std::string(prefix) + "DEALREC", kDealRecordSize);
    if (Usable(file)) return std::string(prefix);
  }
  return std::nullopt;
}

// The files of the set summaries are looked for with the deal files, so that
// a missing one is named before any game starts rather than at its tenth
// deal.
void CheckSummaryFiles(Console& p, Disk& disk) {
  for (const char* name : {"MISCDATA", "COMMENT"}) {
    bool found = false;
    try {
      found = disk.Exists(name);
    } catch (const RuntimeFault&) {
    }
    if (found) continue;
    ShowLine(p, std::string("CANNOT FIND ") + name +
                    " - SET SUMMARIES WILL SHOW NO EXPERTS' COMPARISON",
             24, 1, p.palette.TextColour);
    WaitAnyKey(p);
    ClearToLineEnd(p, 24, 1);
  }
}

}  // namespace

void FindDealFiles(Program& p) {
  ProgramState& st = p.st;
  for (;;) {
    st.game.CurrentPath = CurrentPathOf(p.disk);
    st.ErrorLocation = "AssignDrive";
    std::string candidate;
    bool found = true;
    if (st.game.CurrentPath.rfind("A:", 0) == 0) {
      auto drive = SearchDrives(p.disk);
      if (drive) {
        candidate = *drive;
        st.game.PersonalDirectory = candidate;
      } else {
        found = false;
      }
    }
    if (found) {
      auto deals = Probe(p.disk, candidate + "DEALREC", kDealRecordSize);
      if (Usable(deals)) {
        p.files.Open(kDealFile, std::move(*deals));
        // An absent AWARDS counts as empty: no deals can be played.
        st.game.DealCount = 0;
        if (auto awards = Probe(p.disk, candidate + "AWARDS", kAwardRecordSize)) {
          st.game.DealCount = static_cast<int>(awards->Length() / kAwardRecordSize);
          p.files.Open(kAwardsFile, std::move(*awards));
        }
        st.ErrorLocation = "";
        CheckSummaryFiles(p, p.disk);
        return;
      }
    }
    p.files.Close(kDealFile);
    p.files.Close(kAwardsFile);
    NormalColours(p);
    p.screen.Clear();
    p.screen.Locate(10, 1);
    p.screen.Print("CANNOT FIND DEAL RECORD FILES - A(bort), R(etry).");
    if (ChooseKey(p, "AR", 1) == "A") throw Transfer{kExitProgram};
  }
}

void DecodeScriptedCall(std::string_view field, Deal& deal) {
  deal.NoScriptedCall = false;
  deal.ScriptedSeat.clear();
  deal.ScriptedLevel.clear();
  deal.ScriptedStrain.clear();
  deal.ScriptedKind.clear();
  deal.ScriptedRaise = false;

  std::string f(field.substr(0, 4));
  f.resize(4, ' ');
  const char seat = f[0], level = f[1], strain = f[2], kind = f[3];
  const bool seat_ok = seat == 'N' || seat == 'S';
  const bool level_ok = (level >= '1' && level <= '7') || level == 'O' ||
                        level == '0' || level == 'U';
  const std::string_view strains = "CDHSNX";
  const bool strain_ok = strain != '\0' && strains.find(strain) != std::string_view::npos;
  if (f == "    " || !seat_ok || !strain_ok || (strain != 'X' && !level_ok)) {
    deal.NoScriptedCall = true;
    return;
  }
  deal.ScriptedSeat = std::string(1, seat);
  deal.ScriptedLevel =
      (level >= '1' && level <= '7') ? std::string(1, level) : std::string("X");
  if (strain == 'X') {
    deal.ScriptedStrain = "X";  // a plain double: no note and no raise
    return;
  }
  deal.ScriptedStrain = strain == 'N' ? "NT" : std::string(1, strain);
  switch (kind) {
    case 'W': deal.ScriptedKind = "Weak"; break;
    case 'N': deal.ScriptedKind = "Natural"; break;
    case 'I': deal.ScriptedKind = "Intermediate"; break;
    case 'R': deal.ScriptedRaise = true; break;
    default: break;
  }
  if (!deal.ScriptedKind.empty()) deal.ScriptedStrain += "*";
}

void LoadDeal(OpenFiles& files, Cycle& cycle, int number) {
  Deal& deal = cycle.CurrentDeal;
  std::string record =
      number >= 1 ? files.Get(kDealFile).Read(number) : std::string(39, '\0');
  DecodedDeal decoded = DecodeDealRecord(record);
  for (int i = 0; i < kHoldingCount; ++i) {
    // A short record reads as NULs: they are no cards.
    std::string holding = decoded.holdings[static_cast<size_t>(i)];
    std::erase(holding, '\0');
    deal.Holdings[static_cast<size_t>(i) + 1] = holding;
  }
  if (!decoded.dealer_name.empty()) {
    deal.DealerName = decoded.dealer_name;
    deal.TurnLetter = std::string(1, decoded.dealer_code);
  }
  if (!decoded.vulnerability_text.empty()) {
    deal.VulnerabilityText = decoded.vulnerability_text;
  }
  DecodeScriptedCall(decoded.scripted_call, deal);
}

bool FindHelpFile(Program& p) {
  ProgramState& st = p.st;
  p.keyboard.SetLockState(0);
  st.ErrorLocation = "HelpScreen";
  std::optional<RecordFile> help;
  if (st.game.HelpFileFound) {
    help = Probe(p.disk, st.game.HelpFilePrefix + "VOVOZOZI.LST", kHelpRecordSize);
  } else {
    std::string candidate = st.game.CurrentPath.rfind("A:", 0) == 0 ? "A:" : "";
    help = Probe(p.disk, candidate + "VOVOZOZI.LST", kHelpRecordSize);
    if (!Usable(help) && candidate == "A:") {
      candidate = "B:";
      help = Probe(p.disk, candidate + "VOVOZOZI.LST", kHelpRecordSize);
    }
    if (Usable(help)) {
      st.game.HelpFilePrefix = candidate;
      st.game.HelpFileFound = true;
    }
  }
  if (!Usable(help)) {
    ShowLine(p, "CANNOT FIND VOVOZOZI.LST FILE", 24, 1, p.palette.TextColour);
    WaitAnyKey(p);
    st.ErrorLocation = "";
    return false;
  }
  p.files.Close(kTextFile);
  p.files.Open(kTextFile, std::move(*help));
  st.ErrorLocation = "";
  return true;
}

}  // namespace korvale
