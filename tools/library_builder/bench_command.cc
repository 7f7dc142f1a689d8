// `bench`: the bare solver and the whole pipeline side by side on the same
// deals and layouts, round after round; and the convergence of the awards
// with the number of layouts.

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>

#include "library_builder/analysis.h"
#include "library_builder/commands.h"
#include "library_builder/deal_generator.h"
#include "library_builder/layout_budget.h"
#include "library_builder/layouts.h"
#include "library_builder/library_files.h"
#include "library_builder/scripted_call.h"
#include "library_builder/sound_auction.h"

namespace korvale::libtool {
namespace {

// A round that got less than this share of processor time (in percent of
// one core) shared the machine with other work: its wall time says little.
constexpr double kLoadedBelow = 180;

double Seconds(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// Processor time of the whole process (all threads).
double CpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return t.tv_sec + t.tv_nsec / 1e9;
}

struct Run {
  double wall = 0, cpu = 0;
};

struct Prepared {
  std::vector<FullDeal> deals;
  std::vector<Layouts> layouts;
  std::vector<unsigned> strains;
};

// The solver calls of the pipeline and nothing else, on the same layouts.
void SolveRaw(const Prepared& p) {
  for (std::size_t first = 0; first < p.deals.size(); first += kSolverBatch) {
    const std::size_t n = std::min<std::size_t>(kSolverBatch, p.deals.size() - first);
    SolveBatch(std::span<const FullDeal>(p.deals).subspan(first, n));
  }
  for (std::size_t i = 0; i < p.deals.size(); ++i) {
    const std::vector<FullDeal>& l = p.layouts[i].deals;
    if (l.size() > 1) SolveStrains(std::span<const FullDeal>(l).subspan(1), p.strains[i]);
  }
}

// The whole generate pipeline: calls, reference auctions (with the default
// system file, when it is there), layouts, solve, award, entries, and the
// five files written (into a scratch directory, removed afterwards).
void RunPipeline(const CommandOptions& options, const std::vector<FullDeal>& deals,
                 const std::optional<BiddingSystem>& system) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() /
                       ("korvale-library-bench-" + std::to_string(::getpid()));
  AnalyseOptions analyse;
  analyse.layouts = options.layouts;
  if (system) {
    analyse.reference = [&system](const FullDeal& deal, const std::string& call) {
      return ReferenceSoundAuction(deal, call, *system);
    };
  }
  WriteLibrary(dir, RenderLibrary(AnalyseDeals(deals, analyse), "bench"));
  std::error_code ec;
  fs::remove_all(dir, ec);
}

template <typename F>
Run Timed(F f) {
  const double cpu = CpuSeconds();
  const auto start = std::chrono::steady_clock::now();
  f();
  return {Seconds(start), CpuSeconds() - cpu};
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const std::size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

void PrintRun(int round, const char* what, const Run& r, std::size_t tables) {
  const double share = r.wall > 0 ? 100 * r.cpu / r.wall : 0;
  std::printf("round %d %-15s %8.2f s wall %8.2f s cpu %4.0f %% cpu  %7.2f tables/s%s\n",
              round, what, r.wall, r.cpu, share, tables / r.wall,
              share < kLoadedBelow ? "  LOADED (under 180 % cpu)" : "");
  std::fflush(stdout);
}

int RunThroughput(const CommandOptions& options, const std::vector<FullDeal>& deals) {
  Prepared p;
  p.deals = deals;
  std::size_t tables = deals.size();
  for (const FullDeal& deal : deals) {
    const std::string call = ChooseScriptedCall(deal);
    p.layouts.push_back(NorthSouthLayouts(deal, call, options.layouts));
    p.strains.push_back(NeededStrains(deal, call));
    tables += p.layouts.back().deals.size() - 1;
  }
  std::printf("%zu trick tables per run (%zu deals, %d layouts each)\n", tables,
              deals.size(), options.layouts);
  std::optional<BiddingSystem> system;
  if (!LoadReferenceSystem(options.system, options.quiet, system)) {
    throw std::runtime_error("the reference bidder's system does not load");
  }
  std::vector<double> raw_wall, raw_cpu, pipe_wall, pipe_cpu;
  for (int round = 1; round <= options.rounds; ++round) {
    // Odd rounds run the bare solver first, even rounds the pipeline.
    for (int k = 0; k < 2; ++k) {
      if ((k == 0) == (round % 2 == 1)) {
        const Run r = Timed([&] { SolveRaw(p); });
        PrintRun(round, "bare solver", r, tables);
        raw_wall.push_back(r.wall);
        raw_cpu.push_back(r.cpu);
      } else {
        const Run r = Timed([&] { RunPipeline(options, deals, system); });
        PrintRun(round, "whole pipeline", r, tables);
        pipe_wall.push_back(r.wall);
        pipe_cpu.push_back(r.cpu);
      }
    }
  }
  const double rw = Median(raw_wall), pw = Median(pipe_wall);
  const double rc = Median(raw_cpu), pc = Median(pipe_cpu);
  std::printf("median bare solver:    %8.2f s wall %8.2f s cpu  %6.1f ms cpu per table\n",
              rw, rc, 1000 * rc / tables);
  std::printf("median whole pipeline: %8.2f s wall %8.2f s cpu  %6.1f ms cpu per table\n",
              pw, pc, 1000 * pc / tables);
  std::printf("pipeline / bare throughput: %.3f by median wall, %.3f by median cpu\n",
              rw / pw, rc / pc);
  return 0;
}

// Split halves: the awards from layouts 1..L against those from layouts
// L+1..2L, two independent estimates of the same values. With
// --close-layouts C each half is C layouts of the deal's stream, of which it
// uses all only when its first L leave the decision close (CloseDecision),
// as a build does.
int RunConvergence(const CommandOptions& options, const std::vector<FullDeal>& deals) {
  const int l = options.layouts;
  const int n = std::max(l, options.close_layouts);
  int stable = 0, leading = 0, within = 0;
  long total_diff = 0, used = 0;
  for (const FullDeal& deal : deals) {
    const std::string call = ChooseScriptedCall(deal);
    const Layouts layouts = NorthSouthLayouts(deal, call, 2 * n);
    std::vector<DdTable> tables = SolveBatch(std::span<const FullDeal>(&deal, 1));
    const std::vector<DdTable> rest = SolveStrains(
        std::span<const FullDeal>(layouts.deals).subspan(1), NeededStrains(deal, call));
    tables.insert(tables.end(), rest.begin(), rest.end());
    const std::span<const DdTable> all(tables);
    auto half = [&](std::size_t from) {
      DealAwards awards = ScoreReachableContracts(deal, all.subspan(from, l), call);
      if (n > l && CloseDecision(awards)) {
        awards = ScoreReachableContracts(deal, all.subspan(from, n), call);
      }
      used += awards.layouts;
      return awards;
    };
    const DealAwards a = half(0);
    DealAwards b = half(static_cast<std::size_t>(n));
    // The halves' tables both start with a full table for the actual lie in
    // the first only; the second half is solved in the needed strains,
    // which is all the rule reads.
    std::map<std::string, int> second;
    for (const ScoredContract& c : b.contracts) second[c.text] = c.award;
    int worst = 0;
    for (const ScoredContract& c : a.contracts) {
      const int other = second[c.text];
      if (std::max(c.award, other) < 5) continue;  // a leading contract
      ++leading;
      const int diff = std::abs(c.award - other);
      within += diff <= 1;
      total_diff += diff;
      worst = std::max(worst, diff);
    }
    stable += worst <= 1;
    std::printf("deal %s %s: best %s / %s, worst award difference %d\n",
                PbnDealText(deal).c_str(), call.c_str(), a.best.c_str(), b.best.c_str(),
                worst);
    std::fflush(stdout);
  }
  std::printf("%d layouts against %d others: %d of %zu deals (%.0f %%, goal 90 %%) with every "
              "leading contract (award 5 or more) within one point; %d of %d leading "
              "contracts within one point, mean difference %.2f\n",
              l, l, stable, deals.size(), deals.empty() ? 0.0 : 100.0 * stable / deals.size(),
              within, leading, leading ? static_cast<double>(total_diff) / leading : 0.0);
  if (n > l) {
    std::printf("close decisions get %d layouts: %.1f layouts per half on average, %.2f times "
                "the %d of every deal (goal 1.5 at most)\n",
                n, deals.empty() ? 0.0 : static_cast<double>(used) / (2 * deals.size()),
                deals.empty() ? 0.0 : static_cast<double>(used) / (2.0 * l * deals.size()), l);
  }
  return 0;
}

}  // namespace

int RunBench(const CommandOptions& options) {
  try {
    InitSolver();
    const std::vector<FullDeal> deals =
        GenerateDeals(options.deals, options.seed, options.scripted_percent);
    std::printf("deals %d, seed %llu, layouts %d\n", options.deals,
                static_cast<unsigned long long>(options.seed), options.layouts);
    const int status = options.converge ? RunConvergence(options, deals)
                                        : RunThroughput(options, deals);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("peak memory: %.1f MB\n", usage.ru_maxrss / 1024.0);
    return status;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "korvale-library: %s\n", e.what());
    return 1;
  }
}

}  // namespace korvale::libtool
