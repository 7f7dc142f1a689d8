// The whole program on the memory disk, and on the faulty disk failing at a
// chosen byte, with hostile game files: GAME1.FIL, STARTDL, the saved
// position GAME1, and the first records of DEALREC and AWARDS, followed by
// a script of keys. Every fault must reach the error trap; nothing crashes.
//
// Input: five length-prefixed parts (one byte of length each, scaled for the
// game file and the position), then one byte choosing the disk and whether
// the terminal closes at the end, then the keys.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "frame/startup.h"
#include "fuzz/fuzz_input.h"
#include "platform/fakes/faulty_disk.h"
#include "support/fixtures.h"
#include "support/harness.h"

using namespace korvale;
using korvale::fuzz::Input;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Input in(data, size);
  auto disk = testing::LibraryDisk(12);
  disk->SetFile("GAME1.FIL", in.Bytes(in.Byte() * 6u));
  disk->SetFile("STARTDL", in.Bytes(in.Byte()));
  disk->SetFile("GAME1", in.Bytes(in.Byte() * 4u));
  std::string deal = in.Bytes(in.Byte());
  std::string award = in.Bytes(in.Byte());
  if (!deal.empty()) {
    disk->SetFile("DEALREC", deal + disk->Contents("DEALREC").substr(
                                        std::min<size_t>(deal.size(), 39 * 12)));
  }
  if (!award.empty()) {
    disk->SetFile("AWARDS", award + disk->Contents("AWARDS").substr(
                                        std::min<size_t>(award.size(), 60 * 12)));
  }
  const uint8_t choice = in.Byte();
  std::unique_ptr<Disk> under;
  if (choice & 1) {
    auto faulty = std::make_unique<FaultyDisk>(*disk);
    faulty->FailWritesAfter(((choice >> 1) & 0x3F) * 16);
    under = std::move(faulty);
  } else {
    under = std::make_unique<FaultyDisk>(*disk);
  }
  testing::Harness h(std::move(under));
  // Keys in program form: a byte of 0 starts an extended key (F1-F10,
  // cursor keys, Alt+letters) with the next byte as its scan code.
  std::string keys = in.Rest();
  for (size_t i = 0; i < keys.size() && i < 400; ++i) {
    if (keys[i] == '\0' && i + 1 < keys.size()) {
      h.keyboard.TypeExtended(static_cast<uint8_t>(keys[++i]));
    } else {
      h.keyboard.Type(std::string(1, keys[i]));
    }
  }
  // The top bit: the terminal closes once the keys have run out.
  if (choice & 0x80) h.keyboard.RequestEndWhenIdle();
  h.Run(kStartProgram);
  return 0;
}
