// `bench`: the bare solver and the whole pipeline side by side on the same
// deals, in one run.

#include <dds/dll.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <ctime>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "library_builder/analysis.h"
#include "library_builder/commands.h"
#include "library_builder/deal_generator.h"
#include "library_builder/library_files.h"

namespace korvale::libtool {
namespace {

double Seconds(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// Processor time of the whole process (all threads), which other load on
// the machine does not inflate the way it does wall time.
double CpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return t.tv_sec + t.tv_nsec / 1e9;
}

// CalcAllTables alone over the deals, in the same batches as the pipeline.
double RawSolverSeconds(const std::vector<FullDeal>& deals) {
  auto input = std::make_unique<ddTableDeals>();
  auto output = std::make_unique<ddTablesRes>();
  int filter[DDS_STRAINS] = {0, 0, 0, 0, 0};
  const auto start = std::chrono::steady_clock::now();
  for (std::size_t first = 0; first < deals.size(); first += kSolverBatch) {
    const std::size_t count = std::min<std::size_t>(kSolverBatch, deals.size() - first);
    input->noOfTables = static_cast<int>(count);
    for (std::size_t i = 0; i < count; ++i) {
      for (int seat = 0; seat < 4; ++seat) {
        for (int suit = 0; suit < 4; ++suit) {
          input->deals[i].cards[seat][suit] = deals[first + i].hands[seat][suit];
        }
      }
    }
    const int rc = CalcAllTables(input.get(), -1, filter, output.get(), nullptr);
    if (rc != RETURN_NO_FAULT) throw SolverError("double-dummy solver failed");
  }
  return Seconds(start);
}

// The whole generate pipeline: deal, solve, award, choose entries, write the
// five files (into a scratch directory, removed afterwards).
double PipelineSeconds(const CommandOptions& options) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() /
                       ("korvale-library-bench-" + std::to_string(::getpid()));
  const auto start = std::chrono::steady_clock::now();
  AnalyseOptions analyse;
  analyse.scripted_percent = options.scripted_percent;
  const std::vector<LibraryDeal> library =
      AnalyseDeals(GenerateDeals(options.deals, options.seed), analyse);
  WriteLibrary(dir, RenderLibrary(library, "bench"));
  const double seconds = Seconds(start);
  std::error_code ec;
  fs::remove_all(dir, ec);
  return seconds;
}

}  // namespace

int RunBench(const CommandOptions& options) {
  try {
    InitSolver();
    DDSInfo info;
    GetDDSInfo(&info);
    const std::vector<FullDeal> deals = GenerateDeals(options.deals, options.seed);
    std::printf("deals %d, seed %llu, solver threads %d\n", options.deals,
                static_cast<unsigned long long>(options.seed), info.noOfThreads);

    // Two rounds of the bare solver and the pipeline, in turn and in both
    // orders, so that other load on the machine and warm-up fall on both
    // alike.
    double raw = 0, pipeline = 0, raw_cpu = 0, pipeline_cpu = 0;
    auto run_raw = [&](int round) {
      const double cpu = CpuSeconds();
      const double r = RawSolverSeconds(deals);
      const double rc = CpuSeconds() - cpu;
      std::printf("round %d raw CalcAllTables: %8.2f s  %6.2f deals/s  (cpu %7.2f s)\n",
                  round, r, deals.size() / r, rc);
      std::fflush(stdout);
      raw += r;
      raw_cpu += rc;
    };
    auto run_pipeline = [&](int round) {
      const double cpu = CpuSeconds();
      const double p = PipelineSeconds(options);
      const double pc = CpuSeconds() - cpu;
      std::printf("round %d whole pipeline:    %8.2f s  %6.2f deals/s  (cpu %7.2f s)\n",
                  round, p, deals.size() / p, pc);
      std::fflush(stdout);
      pipeline += p;
      pipeline_cpu += pc;
    };
    // Round 1 runs the bare solver first, round 2 the pipeline first.
    run_raw(1);
    run_pipeline(1);
    run_pipeline(2);
    run_raw(2);
    const double n = 2.0 * deals.size();
    std::printf("raw CalcAllTables:  %8.2f s  %6.2f deals/s  %6.1f ms cpu/deal\n", raw,
                n / raw, 1000 * raw_cpu / n);
    std::printf("whole pipeline:     %8.2f s  %6.2f deals/s  %6.1f ms cpu/deal\n",
                pipeline, n / pipeline, 1000 * pipeline_cpu / n);
    std::printf("pipeline / raw:     %8.3f  (by cpu time %.3f)\n", raw / pipeline,
                raw_cpu / pipeline_cpu);

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("peak memory:        %8.1f MB\n", usage.ru_maxrss / 1024.0);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "korvale-library: %s\n", e.what());
    return 1;
  }
  return 0;
}

}  // namespace korvale::libtool
