#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "bare_window.h"
#include "form.h"
#include "form_peer.h"
#include "klavut_project.h"
#include "qt_backend.h"
#include "runtime.h"
#include "summary.h"

// Answer clicks, alternating "Heute Sonne" and "Leider Regen", each followed by the turn of
// the event loop that repaints: through klavut's real dispatch, and as the same property
// changes made straight on bare Qt widgets.

namespace {

constexpr int kClicks = 100'000;
constexpr int kRepetitions = 7;
constexpr double kGoal = 1.5;

void Settle() {
  for (int i = 0; i < 3; ++i) {
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

void KlavutAnswerClicks(benchmark::State& state) {
  qt_backend::Backend backend;
  rt::Runtime runtime(backend, [](const rt::RunTimeError&) { std::abort(); });
  rt::Ref<rt::Form> main;
  rt::OpenStartupForm(runtime, kKlavutProject, main);
  QWidget* window = static_cast<qt_backend::FormPeer*>(main->Peer())->Window();
  auto* sonne = window->findChild<QAbstractButton*>("cmdsonne");
  auto* regen = window->findChild<QAbstractButton*>("cmdregen");
  Settle();
  int i = 0;
  for (auto _ : state) {
    (i++ % 2 == 0 ? sonne : regen)->click();
    QApplication::processEvents();
  }
  state.SetItemsProcessed(state.iterations());
  runtime.UnloadForm(*main);
  Settle();
}

// Stand-ins of the pictures' size, so that showing one costs what drawing an icon costs.
QImage Picture(QColor colour) {
  QImage image(32, 32, QImage::Format_ARGB32);
  image.fill(colour);
  return image;
}

void BareAnswerClicks(benchmark::State& state) {
  bench::BareKlavutWindow window(Picture(Qt::yellow), Picture(Qt::gray));
  window.show();
  Settle();
  int i = 0;
  for (auto _ : state) {
    window.Answer(i++ % 2 == 0);
    QApplication::processEvents();
  }
  state.SetItemsProcessed(state.iterations());
}

BENCHMARK(KlavutAnswerClicks)
    ->Iterations(kClicks)
    ->Repetitions(kRepetitions)
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BareAnswerClicks)
    ->Iterations(kClicks)
    ->Repetitions(kRepetitions)
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);

// Keeps the median click rate of each benchmark for the ratio printed at the end.
class RateReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
        median_rate_[run.run_name.function_name] = run.counters.at("items_per_second");
    }
    ConsoleReporter::ReportRuns(runs);
  }

  double Rate(const std::string& benchmark) const {
    const auto found = median_rate_.find(benchmark);
    return found == median_rate_.end() ? 0 : found->second.value;
  }

 private:
  std::map<std::string, benchmark::Counter> median_rate_;
};

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  // The two take turns, so that a busy spell of the machine falls on both alike; a flag given
  // on the command line overrides this.
  std::vector<char*> args(argv, argv + argc);
  char interleave[] = "--benchmark_enable_random_interleaving=true";
  args.insert(args.begin() + 1, interleave);
  int count = static_cast<int>(args.size());
  benchmark::Initialize(&count, args.data());
  RateReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const double klavut = reporter.Rate("KlavutAnswerClicks");
  const double bare = reporter.Rate("BareAnswerClicks");
  if (klavut > 0 && bare > 0) {
    std::printf("\nanswer clicks per second, median of %d runs of %d clicks each\n", kRepetitions, kClicks);
    std::printf("  %-12s %10.0f\n  %-12s %10.0f\n", "klavut", klavut, "bare Qt", bare);
    std::printf("  %s\n", bench::RatioLine("time per click", 1 / klavut, 1 / bare, kGoal).c_str());
  }
  benchmark::Shutdown();
  return 0;
}
