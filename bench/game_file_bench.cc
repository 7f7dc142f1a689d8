// Times InitialiseGameFile for a library of 2400 deals: a fresh GAME1.FIL
// opened by OpenGameFile, then initialised (one block write and a sync).
// Reported for the host disk (the real file system, fsync included) and the
// memory disk, beside the same records written one by one, and both without
// the sync, for comparison.
//
// Build (from the repository, after the main build), on one line:
//   g++ -std=c++20 -O2 -Isrc bench/game_file_bench.cc
//       -o build/game_file_bench build/libkorvale_records.a
//       build/libkorvale_frame.a build/libkorvale_platform.a
// Run:
//   build/game_file_bench [DIRECTORY]   (default: a new directory under /tmp)

#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/app.h"
#include "frame/open_files.h"
#include "frame/program.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "platform/fakes/fake_keyboard.h"
#include "platform/host_disk.h"
#include "platform/fakes/memory_disk.h"
#include "platform/screen.h"
#include "records/game_file.h"

using namespace korvale;

namespace {

constexpr int kDeals = 2400;
constexpr int kRuns = 200;

// The program's own writing of a new game file.
void InitialiseWhole(Program& p) {
  InitialiseGameFile(p.disk, p.files, p.st.game);
}

// The same bytes written record by record: the reference the block write
// replaces.
void InitialiseRecordByRecord(Program& p) {
  RecordFile& file = p.files.Get(kGameFile);
  for (int k = 1; k <= p.st.game.DealCount; ++k) file.Write(k, "      ");
  file.Write(p.st.game.DealCount + 1, " END  ");
  file.Sync();
}

// The writes alone, to show how much of the time the sync takes.
void BlockWithoutSync(Program& p) {
  std::string block(static_cast<size_t>(p.st.game.DealCount) * 6, ' ');
  block += " END  ";
  p.files.Get(kGameFile).file().WriteAt(0, block.data(), block.size());
}

void RecordsWithoutSync(Program& p) {
  RecordFile& file = p.files.Get(kGameFile);
  for (int k = 1; k <= p.st.game.DealCount; ++k) file.Write(k, "      ");
  file.Write(p.st.game.DealCount + 1, " END  ");
}

void Report(const char* label, Disk& disk, void (*initialise)(Program&),
            const std::function<void()>& fresh_file) {
  Screen screen;
  NullDisplay display;
  FakeKeyboard keyboard;
  FakeClock clock;
  KorvaleHooks hooks;
  Program p(Devices{screen, display, keyboard, clock, disk}, hooks);
  p.st.game.DealCount = kDeals;
  p.st.game.GameFileName = "GAME1.FIL";

  std::vector<double> ms;
  for (int run = 0; run < kRuns; ++run) {
    fresh_file();
    if (OpenGameFile(p) != GameFileState::kNew) {
      std::fprintf(stderr, "%s: the file was not new\n", label);
      return;
    }
    auto start = std::chrono::steady_clock::now();
    initialise(p);
    auto stop = std::chrono::steady_clock::now();
    p.files.Close(kGameFile);
    ms.push_back(std::chrono::duration<double, std::milli>(stop - start).count());
  }
  std::sort(ms.begin(), ms.end());
  std::printf("  %-38s median %8.3f ms   p90 %8.3f ms   max %8.3f ms\n", label,
              ms[ms.size() / 2], ms[ms.size() * 9 / 10], ms.back());
}

}  // namespace

int main(int argc, char** argv) {
  std::string dir;
  bool made = false;
  if (argc > 1) {
    dir = argv[1];
  } else {
    char pattern[] = "/tmp/korvale_game_file_bench.XXXXXX";
    if (!::mkdtemp(pattern)) {
      std::perror("mkdtemp");
      return 1;
    }
    dir = pattern;
    made = true;
  }
  const std::string host_file = dir + "/GAME1.FIL";

  std::printf("InitialiseGameFile, %d deals (%d bytes), %d runs each, in %s\n",
              kDeals, (kDeals + 1) * 6, kRuns, dir.c_str());
  try {
    HostDisk host(dir);
    auto fresh_host = [&] { std::filesystem::remove(host_file); };
    Report("host disk, one block + fsync", host, InitialiseWhole, fresh_host);
    Report("host disk, record by record + fsync", host, InitialiseRecordByRecord,
           fresh_host);
    Report("host disk, one block, no fsync", host, BlockWithoutSync,
           fresh_host);
    Report("host disk, record by record, no fsync", host, RecordsWithoutSync,
           fresh_host);
    fresh_host();

    MemoryDisk memory;
    memory.SetDefaultDrive(-1);
    auto fresh_memory = [&] { memory.SetFile("GAME1.FIL", ""); };
    Report("memory disk, one block", memory, InitialiseWhole, fresh_memory);
    Report("memory disk, record by record", memory, InitialiseRecordByRecord,
           fresh_memory);
  } catch (const RuntimeFault& f) {
    std::fprintf(stderr, "fault %d: %s\n", f.code, f.what());
    return 1;
  }
  if (made) std::filesystem::remove_all(dir);
  return 0;
}
