#include "records/game_file.h"

#include <algorithm>
#include <cstdint>

#include "frame/open_files.h"
#include "frame/program.h"
#include "platform/dos_path.h"
#include "platform/record_file.h"
#include "platform/text_items.h"

namespace korvale {

namespace {

constexpr int kNameField = 20;

std::string Int16Bytes(int value) {
  const auto bits = static_cast<uint16_t>(static_cast<int16_t>(value));
  return {static_cast<char>(bits & 0xFF), static_cast<char>(bits >> 8)};
}

int Int16At(std::string_view bytes, size_t offset) {
  const auto low = static_cast<uint8_t>(bytes[offset]);
  const auto high = static_cast<uint8_t>(bytes[offset + 1]);
  return static_cast<int16_t>(static_cast<uint16_t>(low | (high << 8)));
}

// Left-justified in `width` bytes: blank-padded, cut after `width`.
std::string Field(std::string_view text, size_t width) {
  std::string field(text.substr(0, width));
  field.resize(width, ' ');
  return field;
}

std::string_view ContractOf(std::string_view record) {
  return record.substr(0, 4);
}

// Compares the first name.size() bytes of a register name field with the
// name, ignoring ASCII case: names typed in lower case and names listed from
// the directory refer to the same file.
bool NameFieldStartsWith(std::string_view record, std::string_view name) {
  if (name.size() > kNameField) return false;
  return DosUpper(record.substr(0, name.size())) == DosUpper(name);
}

// The register open as file 4 for the duration of one operation; closed on
// every way out, but only when this operation opened it.
class RegisterHandle {
 public:
  RegisterHandle(OpenFiles& files, Disk& disk, const std::string& directory,
                 OpenMode mode)
      : files_(files) {
    files.Open(kWorkFile, RecordFile::Open(disk, directory + "STARTDL", mode,
                                           kRegisterRecordSize));
    opened_ = true;
  }
  ~RegisterHandle() {
    if (opened_) files_.Close(kWorkFile);
  }
  RegisterHandle(const RegisterHandle&) = delete;
  RegisterHandle& operator=(const RegisterHandle&) = delete;

  RecordFile& file() { return files_.Get(kWorkFile); }

 private:
  OpenFiles& files_;
  bool opened_ = false;
};

// The slot's record, without syncing; false when there is no such slot or
// its deal number cannot address a result record.
bool WriteSlotRecord(OpenFiles& files, const Cycle& cycle, int deal_count,
                     int slot) {
  if (slot < 1 || static_cast<size_t>(slot) >= cycle.Slots.size()) return false;
  const Slot& s = cycle.Slots[static_cast<size_t>(slot)];
  if (s.SlotDealNumber < 1 || s.SlotDealNumber > deal_count) return false;
  files.Get(kGameFile).Write(
      s.SlotDealNumber, Field(s.SlotContract, 4) + Int16Bytes(s.SlotPoints));
  return true;
}

}  // namespace

GameFileState OpenGameFile(Program& p) {
  ProgramState& st = p.st;
  st.ErrorLocation = "STARTFIL";
  // One handle per game: a game file left open by an earlier game that ended
  // in the error trap would otherwise make every later open fail with 55.
  p.files.Close(kGameFile);
  const std::string path = st.game.PersonalDirectory + st.game.GameFileName;
  if (!p.disk.Exists(path)) {
    st.ErrorLocation = "";
    return GameFileState::kNew;
  }
  p.files.Open(kGameFile, RecordFile::Open(p.disk, path, OpenMode::kReadWrite,
                                           kResultRecordSize));
  RecordFile& file = p.files.Get(kGameFile);

  GameFileState state = GameFileState::kDamaged;
  const int marker_record = st.game.DealCount + 1;
  const int64_t records = file.RecordCount();
  if (file.Length() == 0) {
    state = GameFileState::kNew;
  } else if (ContractOf(file.Read(marker_record)) == kEndMarker) {
    state = GameFileState::kExisting;
  } else if (const std::string legacy = file.Read(kLegacyMarkerRecord);
             ContractOf(legacy) == kEndMarker) {
    // Only a library grown past 2400 deals moves the marker; a smaller one
    // plays the first DealCount records of the file as they are.
    if (st.game.DealCount > kLegacyMarkerRecord - 1) {
      const std::string points = legacy.substr(4, 2);
      file.Write(kLegacyMarkerRecord, "    " + points);
      file.Write(marker_record, std::string(kEndMarker) + points);
      file.Sync();
    }
    state = GameFileState::kExisting;
  } else if (records > marker_record &&
             ContractOf(file.Read(static_cast<int>(
                 std::min<int64_t>(records, 32767)))) == kEndMarker) {
    state = GameFileState::kExisting;  // written for a larger library
  }
  if (state == GameFileState::kDamaged) p.files.Close(kGameFile);
  st.ErrorLocation = "";
  return state;
}

void InitialiseGameFile(Disk& disk, OpenFiles& files, const GameSettings& game) {
  const int deals = std::max(game.DealCount, 0);
  std::string block(static_cast<size_t>(deals) * kResultRecordSize, ' ');
  block += kEndMarker;
  block += "  ";
  const std::string path = game.PersonalDirectory + game.GameFileName;
  if (!files.IsOpen(kGameFile)) {
    if (!disk.Exists(path)) {
      // A new file appears whole or not at all: a crash part way never
      // leaves a game file without its marker.
      WriteFileAtomically(disk, path, block);
      files.Open(kGameFile, RecordFile::Open(disk, path, OpenMode::kReadWrite,
                                               kResultRecordSize));
      return;
    }
    files.Open(kGameFile, RecordFile::Open(disk, path, OpenMode::kReadWrite,
                                             kResultRecordSize));
  }
  // One write of the whole block holds the same bytes as the records
  // written one by one, in a fraction of the time.
  RecordFile& file = files.Get(kGameFile);
  file.file().WriteAt(0, block.data(), block.size());
  file.Sync();
}

std::string KeepDamagedFile(Disk& disk, const std::string& directory,
                            const std::string& file_name,
                            const std::string& stem) {
  for (int n = 0; n < 100; ++n) {
    std::string extension = n == 0   ? "BAD"
                            : n < 10 ? "BA" + std::to_string(n)
                                     : "B" + std::to_string(n);
    std::string kept = stem + "." + extension;
    if (disk.Exists(directory + kept)) continue;
    disk.Rename(directory + file_name, directory + kept);
    return kept;
  }
  // Every name is taken: the oldest copy gives way to the newest.
  disk.Rename(directory + file_name, directory + stem + ".BAD");
  return stem + ".BAD";
}

void RegisterStartingDeal(OpenFiles& files, Disk& disk, const GameSettings& game,
                          Cycle& cycle) {
  // Before the register is touched, so that a failing register still leaves
  // the new cycle a deal to start from.
  if (cycle.NextDeal == 0) cycle.NextDeal = 1;
  try {
    RegisterHandle reg(files, disk, game.PersonalDirectory, OpenMode::kReadWrite);
    int r = 1;
    for (std::string record = reg.file().Read(r);
         record[0] != ' ' && !NameFieldStartsWith(record, game.GameFileName) &&
         Int16At(record, kNameField) != 0;
         record = reg.file().Read(r)) {
      ++r;
    }
    reg.file().Write(r, Field(game.GameFileName, kNameField) +
                            Int16Bytes(cycle.NextDeal) + "  ");
    reg.file().Sync();
  } catch (const RuntimeFault&) {
    // The register only guides the reports; a game is never held up by it.
  }
}

std::optional<int> LookupStartingDeal(OpenFiles& files, Disk& disk,
                                      const std::string& directory,
                                      std::string_view game_file_name) {
  if (!disk.Exists(directory + "STARTDL")) return std::nullopt;
  RegisterHandle reg(files, disk, directory, OpenMode::kRead);
  for (int r = 1;; ++r) {
    const std::string record = reg.file().Read(r);
    const int deal = Int16At(record, kNameField);
    if (deal == 0) return std::nullopt;
    if (NameFieldStartsWith(record, game_file_name)) return deal;
  }
}

void WriteResult(OpenFiles& files, const Cycle& cycle, int deal_count,
                 int slot) {
  if (WriteSlotRecord(files, cycle, deal_count, slot)) {
    files.Get(kGameFile).Sync();
  }
}

void WriteCycleResults(OpenFiles& files, const Cycle& cycle, int deal_count) {
  for (int slot = 1; slot <= cycle.SlotCount; ++slot) {
    WriteSlotRecord(files, cycle, deal_count, slot);
  }
  files.Get(kGameFile).Sync();
}

ResultRecord ReadResult(OpenFiles& files, int deal) {
  const std::string record = files.Get(kGameFile).Read(deal);
  return {std::string(ContractOf(record)), Int16At(record, 4)};
}

std::string GameNameProblem(std::string_view name) {
  bool valid = !name.empty() && name.size() <= 8;
  for (char c : name) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 32 || byte == 127 ||
        std::string_view("\\:. *?").find(c) != std::string_view::npos) {
      valid = false;
    }
  }
  if (!valid || !IsValidDosName(std::string(name) + ".FIL")) {
    return "A GAME NAME IS 1 TO 8 LETTERS OR DIGITS, WITHOUT BLANKS OR . : \\ * ?";
  }
  static constexpr std::string_view kReserved[] = {
      "DEALREC", "AWARDS", "MISCDATA", "COMMENT", "STARTDL", "SPECS",
      "DEVICES", "P",      "PRINTER",  "THANK",   "VOVOZOZI", "CON",
      "PRN",     "AUX",    "NUL"};
  const std::string upper = DosUpper(name);
  bool reserved = false;
  for (std::string_view word : kReserved) reserved = reserved || upper == word;
  if (upper.size() == 4 && (upper.rfind("COM", 0) == 0 || upper.rfind("LPT", 0) == 0) &&
      upper[3] >= '1' && upper[3] <= '9') {
    reserved = true;
  }
  if (reserved) {
    return upper + " IS THE NAME OF ONE OF THE PROGRAM'S OWN FILES - CHOOSE ANOTHER";
  }
  return "";
}

bool IsValidGameName(std::string_view name) {
  return GameNameProblem(name).empty();
}

}  // namespace korvale
