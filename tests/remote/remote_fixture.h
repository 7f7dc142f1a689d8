#pragma once
// Sessions of the program in remote play on a shared disk, with the test as
// the partner at the far end of the fake link.

#include <memory>
#include <string>

#include "frame/startup.h"
#include "platform/fakes/faulty_disk.h"
#include "support/harness.h"

namespace korvale::testing {

inline const char kDefaultOptions[] = "COM1:300,E,7,1,RS,CS10000,DS10000,CD20000";

class RemoteTest : public ::testing::Test {
 protected:
  RemoteTest() : disk(LibraryDisk(5)) {}

  // A harness on the shared disk; nothing typed yet.
  std::unique_ptr<Harness> NewSession() {
    return std::make_unique<Harness>(std::make_unique<FaultyDisk>(*disk));
  }
  // Menu option E, game PARTY, seat West with BOB as East, no changes, the
  // default settings, starting deal 1: the program then waits for West's
  // first call of deal 1 (West deals).
  std::unique_ptr<Harness> NewGameAsWest() {
    auto h = NewSession();
    h->keyboard.TypeText("eparty\rwbob\rnn\r");
    return h;
  }
  // The partner's item, as the other program sends it.
  static std::string Item(const std::string& text) { return "\"" + text + "\"\r\n"; }

  std::unique_ptr<MemoryDisk> disk;
};

}  // namespace korvale::testing
