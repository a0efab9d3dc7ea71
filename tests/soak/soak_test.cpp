/*
 * Drives the program with random user actions and compares it with the model after each one. A
 * step is drawn from the actions the model allows, performed on the program, applied to the model,
 * and then both are compared. When the model says the run has ended, the program is destroyed,
 * checked for leftover texts and started afresh with a new model, so one test covers many runs.
 * The seed determines the whole sequence.
 */
#include <gtest/gtest.h>

#include <deque>
#include <iostream>
#include <memory>
#include <random>
#include <sstream>

#include "agreement.h"
#include "live_program.h"
#include "quelltext.h"
#include "seed.h"
#include "slot.h"
#include "text_string.h"
#include "user_model.h"

namespace soak {
namespace {

constexpr int kActions = 10'000;
// How many of the latest actions a failure report lists.
constexpr std::size_t kRecentShown = 12;

struct Weighted {
  Action action;
  unsigned weight;
};

// Answers and focus moves often, ends of the run rarely, so that runs last a while.
constexpr Weighted kMix[] = {
    {Action::kClickSonne, 4},  {Action::kClickRegen, 4},  {Action::kClickQuelltext, 2}, {Action::kClickEnde, 1},
    {Action::kTab, 4},         {Action::kShiftTab, 3},    {Action::kSpace, 4},          {Action::kReturn, 2},
    {Action::kKeypadEnter, 1}, {Action::kEscape, 1},      {Action::kResizeMain, 1},     {Action::kResizeSource, 2},
    {Action::kCloseMain, 1},   {Action::kCloseSource, 2},
};

// Plain modulo on the engine's output, so that a seed replays the same on every library.
unsigned Below(std::mt19937_64& random, unsigned bound) {
  return static_cast<unsigned>(random() % bound);
}

// Draws an action by weight among the possible ones. With only the main window open the weights
// add up to 27; a pick of 9 passes kClickSonne (5 left) and kClickRegen (1 left) and lands on
// kClickQuelltext. The run must not have ended, or the total would be 0 and the modulo undefined.
Step NextStep(std::mt19937_64& random, const UserModel& model) {
  unsigned total = 0;
  for (const Weighted& entry : kMix)
    total += model.Possible(entry.action) ? entry.weight : 0;
  unsigned pick = Below(random, total);
  Action action = kMix[0].action;
  for (const Weighted& entry : kMix) {
    if (!model.Possible(entry.action))
      continue;
    if (pick < entry.weight) {
      action = entry.action;
      break;
    }
    pick -= entry.weight;
  }
  // Widths run from 60 to 800 and heights from 40 to 700. Both are drawn for every action, so each
  // step uses three random numbers.
  const int width = 60 + static_cast<int>(Below(random, 741));
  const int height = 40 + static_cast<int>(Below(random, 661));
  return Step{action, QSize(width, height)};
}

std::string Describe(const Step& step) {
  std::ostringstream out;
  out << NameOf(step.action);
  if (step.action == Action::kResizeMain || step.action == Action::kResizeSource)
    out << " to " << step.size.width() << "x" << step.size.height();
  return out.str();
}

TEST(SoakTest, RandomUserActionsAgreeWithTheModel) {
  const std::uint64_t seed = SoakSeed();
  std::cout << "soak seed " << seed << " (replay with KLAVUT_SOAK_SEED=" << seed << ")\n";
  SCOPED_TRACE("KLAVUT_SOAK_SEED=" + std::to_string(seed));
  std::mt19937_64 random(seed);

  // Taken before any program exists, which makes it the count without the main form that
  // Disagreements expects.
  const int texts_at_start = rt::String::Live();
  auto program = std::make_unique<LiveProgram>();
  UserModel model;
  ASSERT_EQ(Disagreements(*program, model, texts_at_start), std::vector<std::string>{}) << "at start";

  int run = 1;
  std::deque<std::string> recent;
  for (int i = 0; i < kActions; ++i) {
    if (model.ended) {
      // The old program has to be gone before texts are counted and before the next one is made.
      program.reset();
      ASSERT_EQ(rt::String::Live(), texts_at_start) << "after run " << run;
      program = std::make_unique<LiveProgram>();
      model = UserModel{};
      recent.clear();
      ++run;
    }
    const Step step = NextStep(random, model);
    program->Perform(step);
    model.Apply(step.action);
    // Recorded before the comparison, so the action that caused a difference is the last one
    // listed.
    recent.push_back(Describe(step));
    if (recent.size() > kRecentShown)
      recent.pop_front();

    const std::vector<std::string> differences = Disagreements(*program, model, texts_at_start);
    if (!differences.empty()) {
      std::ostringstream report;
      report << "action " << i << " of " << kActions << ", in run " << run << "; last actions:";
      for (const std::string& line : recent)
        report << "\n  " << line;
      for (const std::string& line : differences)
        report << "\n" << line;
      FAIL() << report.str();
    }
  }
  program.reset();
  // The global form and object must go with the program, or the next run would start with them.
  EXPECT_EQ(Quelltext.Peek(), nullptr);
  EXPECT_EQ(rt::Global.Peek(), nullptr);
  EXPECT_EQ(rt::String::Live(), texts_at_start);
  std::cout << "soak: " << kActions << " actions in " << run << " runs of the program\n";
}

}  // namespace
}  // namespace soak
