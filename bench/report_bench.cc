// Times the results reports over five game files of 2400 played deals each,
// on the host disk: the performance report (report 3) from the report-menu
// key to the performance screen drawn, and report 1 of the same files
// (12 000 listing lines) printed to a file named by LPT1 in DEVICES. The
// key waits are answered at once from a script, so they cost nothing.
//
// Run: build/bench/report_bench [RUNS]   (default 50; a new directory under
// /tmp is made and removed). Prints median and slowest processor time
// (CLOCK_PROCESS_CPUTIME_ID) and wall time of each report.

#include <stdlib.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "app/app.h"
#include "frame/program.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "platform/fakes/fake_keyboard.h"
#include "platform/host_disk.h"
#include "platform/printer_host.h"
#include "platform/screen.h"
#include "records/results_report.h"

using namespace korvale;

namespace {

constexpr int kDeals = 2400;
constexpr const char* kNames[] = {"GAMEA", "GAMEB", "GAMEC", "GAMED", "GAMEE"};

std::string Int16(int value) {
  return {static_cast<char>(value & 0xFF), static_cast<char>((value >> 8) & 0xFF)};
}

void Write(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// Five game files with every deal played, random awards, registered from
// deal 1; the expert table; LPT1 naming a file.
void MakeFiles(const std::string& dir) {
  std::mt19937 random(1);
  const char* contracts[] = {"4S W", "3NTE", "Pass", "2H E", "6D W"};
  std::string register_bytes;
  for (const char* name : kNames) {
    std::string bytes;
    for (int d = 1; d <= kDeals; ++d) {
      bytes += contracts[random() % 5];
      bytes += Int16(static_cast<int>(random() % 13));
    }
    Write(dir + "/" + name + ".FIL", bytes + " END  ");
    std::string field = std::string(name) + ".FIL";
    field.resize(20, ' ');
    register_bytes += field + Int16(1) + "  ";
  }
  Write(dir + "/STARTDL", register_bytes);
  const char* labels[] = {"ABOVE 90", "86-90", "81-85", "76-80", "71-75", "66-70",
                          "61-65", "56-60", "51-55", "46-50", "41-45", "40 OR LESS"};
  std::string misc;
  for (int band = 0; band < 12; ++band) {
    misc += "\"" + std::string(labels[band]) + "\"," + std::to_string(band * 3) +
            ",\"" + std::to_string(band) + ".0\"\r\n";
  }
  Write(dir + "/MISCDATA", misc);
  Write(dir + "/DEVICES", "LPT1=" + dir + "/print.out\n");
}

double CpuMs() {
  timespec t;
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

struct Run {
  double cpu_ms;
  double wall_ms;
};

// One report of the five files; returns when the closing prompt waits.
Run OneReport(const std::string& dir, int type, bool printing) {
  HostDisk disk(dir);
  HostPrinter printer(disk);
  Screen screen;
  NullDisplay display;
  FakeKeyboard keyboard;
  FakeClock clock;
  KorvaleHooks hooks;
  Program p(Devices{screen, display, keyboard, clock, disk, &printer}, hooks);
  BindRoutes(p.routes);
  p.st.game.DealCount = kDeals;
  p.st.report.AnalysisFileList = "GAMEA + GAMEB + GAMEC + GAMED + GAMEE";
  for (int k = 1; k <= 5; ++k) {
    p.st.report.FilesToAnalyse[static_cast<size_t>(k)] = std::string(kNames[k - 1]) + ".FIL";
  }
  p.st.report.ReportType = type;
  p.st.report.ReportFile = 1;
  p.st.report.PrintingOn = printing;
  if (type != 3) keyboard.TypeText("xxxxx");  // the any-key wait of each file
  const double cpu = CpuMs();
  const auto wall = std::chrono::steady_clock::now();
  try {
    ReportWalk(p);
  } catch (const ScriptExhausted&) {
    // the closing prompt: the performance screen is drawn
  }
  Run run{CpuMs() - cpu, std::chrono::duration<double, std::milli>(
                              std::chrono::steady_clock::now() - wall)
                              .count()};
  bool counted = false;
  for (int row = 1; row <= 25; ++row) {
    counted = counted || screen.RowText(row).find("12000 Deals") != std::string::npos;
  }
  if (!counted) {
    std::fprintf(stderr, "the performance screen does not show 12000 deals\n");
    std::exit(1);
  }
  return run;
}

void Measure(const char* label, const std::string& dir, int type,
             bool printing, int runs) {
  std::vector<double> cpu, wall;
  for (int i = 0; i < runs; ++i) {
    std::filesystem::remove(dir + "/print.out");
    Run run = OneReport(dir, type, printing);
    cpu.push_back(run.cpu_ms);
    wall.push_back(run.wall_ms);
  }
  std::sort(cpu.begin(), cpu.end());
  std::sort(wall.begin(), wall.end());
  std::printf("  %-44s cpu median %7.2f ms  max %7.2f ms   wall median %7.2f ms\n",
              label, cpu[cpu.size() / 2], cpu.back(), wall[wall.size() / 2]);
}

}  // namespace

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 50;
  char pattern[] = "/tmp/korvale_report_bench.XXXXXX";
  if (!::mkdtemp(pattern)) {
    std::perror("mkdtemp");
    return 1;
  }
  const std::string dir = pattern;
  MakeFiles(dir);
  std::printf("Results reports over 5 game files of %d played deals, %d runs\n",
              kDeals, runs);
  try {
    Measure("report 3 (performance), menu key to screen", dir, 3, false, runs);
    Measure("report 1 printed to a file (12 000 lines)", dir, 1, true, runs);
    std::printf("  printed bytes of one report 1: %ju\n",
                static_cast<uintmax_t>(std::filesystem::file_size(dir + "/print.out")));
  } catch (const RuntimeFault& f) {
    std::fprintf(stderr, "fault %d: %s\n", f.code, f.what());
    return 1;
  }
  std::filesystem::remove_all(dir);
  return 0;
}
