// The help file VOVOZOZI.LST from hostile bytes, shown by the help screens:
// the help menu, the topic chosen and the pager over it, driven by keys
// that turn pages (the space bar, PgUp, PgDn), choose catalogue entries,
// leave with Escape, or are no page keys at all (Home, End, the arrows,
// Enter). Whatever the file holds, the help screens neither crash nor
// hang.
//
// Input: one byte giving the number of keys, one byte per key (chosen from
// the keys above), then the file.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "custom/help_screens.h"
#include "fuzz/fuzz_input.h"
#include "platform/fakes/memory_disk.h"
#include "support/harness.h"

using namespace korvale;

namespace {

const std::string kHelpKeys[] = {
    " ",
    ExtendedKey(scan::kPgDn),
    ExtendedKey(scan::kPgUp),
    ExtendedKey(scan::kHome),
    ExtendedKey(scan::kEnd),
    ExtendedKey(scan::kUp),
    ExtendedKey(scan::kDown),
    "\x1b",
    "\r",
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J",
    "1", "2", "3", "4", "5", "6",
    "x",
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Input in(data, size);
  const std::string keys = in.Bytes(in.Byte());
  auto disk = std::make_unique<MemoryDisk>();
  disk->SetFile("VOVOZOZI.LST", in.Rest());
  testing::Harness h(std::move(disk));
  for (char key : keys) {
    h.keyboard.Type(kHelpKeys[static_cast<uint8_t>(key) % std::size(kHelpKeys)]);
  }
  h.Call([](Program& p) {
    Step next = kHelpScreens;
    while (next.run == kHelpScreens.run) next = next.run(p);
  });
  return 0;
}
