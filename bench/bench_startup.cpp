/*
 * Times two programs from launch until their window shows the question, and reads their peak
 * memory at that point. One X server and one screen watcher serve all the runs, so each
 * measurement first waits for the previous window to vanish. The samples gather in one series per
 * program, and the medians of both are compared at the end. Failures travel as exceptions to main,
 * which prints them and returns 1.
 */
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "launched_program.h"
#include "screen_watch.h"
#include "summary.h"
#include "xvfb_server.h"

// Start-up time and peak memory of klavut against the same window in bare Qt, each program
// started afresh on our own Xvfb, the two alternating run by run.

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kDefaultRuns = 25;
constexpr double kTimeGoal = 1.10;
constexpr double kMemoryGoal = 1.10;
// The screen is checked at this interval, so a measured time can run over by about half a
// millisecond plus the cost of the check.
constexpr auto kPoll = std::chrono::microseconds(500);
constexpr auto kGiveUp = std::chrono::seconds(20);

struct Sample {
  double milliseconds;
  double peak_mib;
};

struct Series {
  std::string name;
  std::string path;
  std::vector<double> milliseconds;
  std::vector<double> peak_mib;
};

// Run before each launch, because the previous program's window may outlast its process for a
// moment on the screen.
void WaitUntilBlank(bench::ScreenWatch& screen) {
  const auto until = Clock::now() + std::chrono::seconds(5);
  while (!screen.LabelAreaBlank()) {
    if (Clock::now() > until)
      throw std::runtime_error("the last program's window is still on the screen");
    std::this_thread::sleep_for(kPoll);
  }
  // Drops what the watcher noted about the previous program, so that an old mapping is not taken
  // for the new one's. It has to come after the wait and before the launch.
  screen.Forget();
}

// From fork to the window mapped with the question drawn in its label.
Sample MeasureOnce(const std::string& path, const std::string& display, bench::ScreenWatch& screen) {
  WaitUntilBlank(screen);
  // Started after the wait for a blank screen, which therefore does not count, and right before
  // the constructor forks.
  const Clock::time_point start = Clock::now();
  bench::LaunchedProgram program(path, display);
  // Both conditions must hold, since a window can be mapped before its contents are drawn.
  while (!(screen.MapSeen() && screen.QuestionDrawn())) {
    // Tells a program that has exited from one that is merely slow, without waiting for the time
    // limit.
    if (!program.Running())
      throw std::runtime_error(path + " ended before showing its window");
    if (Clock::now() - start > kGiveUp)
      throw std::runtime_error(path + " showed no question within 20 s");
    std::this_thread::sleep_for(kPoll);
  }
  const std::chrono::duration<double, std::milli> elapsed = Clock::now() - start;
  // The clock has already been read, so looking up the memory adds nothing to the time. The
  // program is still held here; its destructor ends it only on return. Dividing by 1024 turns KiB
  // into MiB: 51200 becomes 50.
  return {elapsed.count(), static_cast<double>(program.PeakResidentKiB()) / 1024.0};
}

void Print(const Series& klavut, const Series& bare) {
  std::printf("start-up, fork to the mapped window showing the question; median of %zu runs each\n",
              klavut.milliseconds.size());
  const double klavut_ms = bench::Median(klavut.milliseconds);
  const double bare_ms = bench::Median(bare.milliseconds);
  std::printf("  %-12s %8.1f ms\n  %-12s %8.1f ms\n  %s\n", klavut.name.c_str(), klavut_ms, bare.name.c_str(), bare_ms,
              bench::RatioLine("start-up time", klavut_ms, bare_ms, kTimeGoal).c_str());
  const double klavut_mib = bench::Median(klavut.peak_mib);
  const double bare_mib = bench::Median(bare.peak_mib);
  std::printf("peak resident memory (VmHWM) once the question shows; median\n");
  std::printf("  %-12s %8.1f MiB\n  %-12s %8.1f MiB\n  %s\n", klavut.name.c_str(), klavut_mib, bare.name.c_str(),
              bare_mib, bench::RatioLine("peak memory", klavut_mib, bare_mib, kMemoryGoal).c_str());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s KLAVUT BARE_KLAVUT [RUNS]\n", argv[0]);
    return 2;
  }
  const int runs = argc > 3 ? std::atoi(argv[3]) : kDefaultRuns;
  try {
    // Declared before the watcher, so the server outlives the watcher that uses its display.
    bench::XvfbServer server;
    bench::ScreenWatch screen(server.Display());
    Series klavut{"klavut", argv[1], {}, {}};
    Series bare{"bare_klavut", argv[2], {}, {}};
    // A first start of each warms the file and font caches; it is not counted.
    for (Series* series : {&klavut, &bare})
      MeasureOnce(series->path, server.Display(), screen);
    for (int run = 0; run < runs; ++run) {
      for (Series* series : {&klavut, &bare}) {
        const Sample sample = MeasureOnce(series->path, server.Display(), screen);
        series->milliseconds.push_back(sample.milliseconds);
        series->peak_mib.push_back(sample.peak_mib);
      }
    }
    Print(klavut, bare);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "bench_startup: %s\n", error.what());
    return 1;
  }
  return 0;
}
