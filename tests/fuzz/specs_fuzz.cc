// SPECS from hostile bytes. Every record, the last partial one included,
// decodes and encodes back to its own bytes, so that writing the records
// back leaves the file as it was; the list holds at most nine named
// records; whatever a record holds, the colours it gives are in range. Then
// start-up's choice of a specification, or main-menu option J, runs on the
// file driven by keys.
//
// Input: one byte of choices (bit 0 a monochrome display, bit 1 option J
// rather than start-up), one byte giving the number of key bytes, the keys,
// then the file.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "custom/specification_customise.h"
#include "custom/specification_load.h"
#include "custom/specs_record.h"
#include "fuzz/fuzz_input.h"
#include "platform/fakes/memory_disk.h"
#include "support/harness.h"

using namespace korvale;

namespace {

bool InRange(int value, int high) { return value >= 0 && value <= high; }

// The colours in force can be shown: foregrounds and the border 0-15, the
// background 0-7. Once a specification is applied, a monochrome display
// has white on black only (the list to choose from is in the defaults).
void CheckColours(const Palette& palette, bool applied) {
  if (!InRange(palette.TextColour, 15) || !InRange(palette.BackColour, 7) ||
      !InRange(palette.BorderColour, 15) || !InRange(palette.HighlightColour, 15) ||
      !InRange(palette.HighlightColour2, 15)) {
    __builtin_trap();
  }
  if (applied && palette.MonochromeAdapter &&
      (palette.TextColour != 7 || palette.BackColour != 0 || palette.HighlightColour != 7)) {
    __builtin_trap();
  }
}

void RecordsReadBack(const std::string& file, bool monochrome) {
  MemoryDisk disk;
  disk.SetFile(kSpecsFileName, file);
  RecordFile specs = OpenSpecs(disk, /*read_only_will_do=*/false);

  const std::vector<SpecsRecord> listed = ListedSpecifications(specs);
  if (listed.size() > static_cast<size_t>(kMaxSpecifications)) __builtin_trap();
  for (const SpecsRecord& record : listed) {
    if (record.EndsList()) __builtin_trap();
  }

  const int records = static_cast<int>(
      (file.size() + kSpecsRecordSize - 1) / kSpecsRecordSize);
  for (int n = 1; n <= records; ++n) {
    const std::string bytes = specs.Read(n);
    const SpecsRecord record = DecodeSpecsRecord(bytes);
    if (EncodeSpecsRecord(record) != bytes) __builtin_trap();
    Palette palette;
    palette.MonochromeAdapter = monochrome;
    GameSettings game;
    ApplySpecification(palette, game, record);
    CheckColours(palette, true);
    if (game.PersonalDirectory.size() > static_cast<size_t>(kSpecsDirectoryLength)) {
      __builtin_trap();
    }
  }

  // Each whole record written back, the first free one as a new record,
  // leaves the bytes of the file as they were.
  const int whole = static_cast<int>(file.size() / kSpecsRecordSize);
  for (int n = 1; n <= whole; ++n) {
    const bool new_record = n == static_cast<int>(listed.size()) + 1;
    WriteSpecsRecord(specs, n, DecodeSpecsRecord(specs.Read(n)), new_record);
  }
  if (disk.Contents(kSpecsFileName) != file) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Input in(data, size);
  const uint8_t choice = in.Byte();
  const bool monochrome = choice & 1;
  const bool customise = choice & 2;
  const std::string keys = in.Bytes(in.Byte());
  const std::string file = in.Rest();

  RecordsReadBack(file, monochrome);

  auto disk = std::make_unique<MemoryDisk>();
  disk->SetFile(kSpecsFileName, file);
  testing::Harness h(std::move(disk));
  if (monochrome) h.display = NullDisplay(VideoKind::kMonochrome);
  fuzz::TypeKeys(h.keyboard, keys);
  if (!customise) {
    CheckColours(h.p().palette, h.Call(LoadSpecification));
    return 0;
  }
  // Option J runs after start-up has applied a specification.
  h.p().palette.MonochromeAdapter = monochrome;
  ApplySpecification(h.p().palette, h.st().game, SpecsRecord{});
  try {
    h.Call([](Program& p) { CustomiseSpecifications(p); });
  } catch (const RuntimeFault&) {
    // The run loop's error trap would show it.
  }
  CheckColours(h.p().palette, true);
  return 0;
}
