/*
 * Follows the source form, opened by Command1, through creation, loading, showing, closing and
 * reopening. The form object sits in the Quelltext slot and outlives its window: closing unloads
 * it, and the next click loads the same object again with a new window. The tests tell these
 * states apart by looking at the slot, the loaded flag and the back end's window record
 * separately. Faults in Load and Show check what a half-finished opening leaves behind.
 */
#include <gtest/gtest.h>

#include "fault_injector.h"
#include "program_fixture.h"
#include "slot.h"

namespace test {
namespace {

class SourceWindowTest : public ProgramTest {
 protected:
  void SetUp() override { Start(); }

  // A filled slot is not enough, since the form object stays there after its window is closed.
  bool SourceOpen() const { return Quelltext.Peek() && Quelltext.Peek()->IsLoaded(); }
};

TEST_F(SourceWindowTest, FirstClickCreatesLoadsAndShowsTheForm) {
  // Peek looks at the slot without creating the object, so these checks do not disturb the first
  // use that the click is meant to make.
  ASSERT_EQ(Quelltext.Peek(), nullptr);
  ASSERT_EQ(rt::Global.Peek(), nullptr);
  Click("Command1");
  ASSERT_NE(Quelltext.Peek(), nullptr);
  EXPECT_NE(rt::Global.Peek(), nullptr);
  EXPECT_TRUE(SourceOpen());
  EXPECT_TRUE(backend_.WindowOf("Quelltext").shown);
  EXPECT_EQ(Quelltext.Peek()->Caption(), u"Quelltext");
  EXPECT_EQ(Quelltext.Peek()->ControlCount(), 0u);
  // The main form and the source form.
  EXPECT_EQ(runtime_.LoadedForms(), 2);
  // The slot holds the only reference; the procedure released its own.
  EXPECT_EQ(Quelltext.Peek()->References(), 1);
  EXPECT_EQ(References(), std::vector<int>(8, 1));
  EXPECT_TRUE(errors_.empty());
}

// Each row: the actions in order, then what must hold.
struct Transition {
  const char* name;
  std::vector<const char*> actions;  // "click", or "close" for the source window's close request
  bool open;
  int windows_made;  // how often the source window has been created from its description
  int shows;         // Show calls on the window now open
};

class SourceTransitions : public SourceWindowTest, public ::testing::WithParamInterface<Transition> {};

TEST_P(SourceTransitions, OneFormObjectAndAtMostOneWindow) {
  // Set by the first action that fills the slot; from then on each action must leave the same
  // pointer there.
  QuelltextForm* first = nullptr;
  for (std::string_view action : GetParam().actions) {
    if (action == "click")
      Click("Command1");
    if (action == "close")
      CloseSource();
    if (!first)
      first = Quelltext.Peek();
    EXPECT_EQ(Quelltext.Peek(), first) << "the slot keeps its one object";
  }
  EXPECT_EQ(SourceOpen(), GetParam().open);
  // The main window accounts for the one subtracted.
  EXPECT_EQ(backend_.WindowsMade() - 1, GetParam().windows_made);
  // The count belongs to the current window and not to the form, so it starts afresh when the form
  // is reopened and reads 0 after a close.
  EXPECT_EQ(backend_.WindowOf("Quelltext").shows, GetParam().shows);
  EXPECT_EQ(runtime_.LoadedForms(), GetParam().open ? 2 : 1);
  EXPECT_EQ(Main().IsLoaded(), true);
  EXPECT_FALSE(backend_.QuitStatus().has_value());
  EXPECT_EQ(Quelltext.Peek()->References(), 1);
  EXPECT_TRUE(errors_.empty());
}

// OpenAgainWhileOpen shows one window three times, because a click on an open form skips loading
// but still calls Show. ReopenedAfterClose makes two windows, the second shown once. In
// ClosedTwice the second close finds nothing to unload, and the later click makes window number
// two.
INSTANTIATE_TEST_SUITE_P(
    States, SourceTransitions,
    ::testing::Values(Transition{"Open", {"click"}, true, 1, 1},
                      Transition{"OpenAgainWhileOpen", {"click", "click", "click"}, true, 1, 3},
                      Transition{"Closed", {"click", "close"}, false, 1, 0},
                      Transition{"ReopenedAfterClose", {"click", "close", "click"}, true, 2, 1},
                      Transition{"ClosedTwice", {"click", "close", "close", "click", "close"}, false, 2, 0}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(SourceWindowTest, ReopenedWindowComesFromTheStoredDescription) {
  Click("Command1");
  CloseSource();
  Click("Command1");
  // Read after a close and a second load, so it shows that neither altered the description.
  const rt::FormDescription& stored = Quelltext.Peek()->Description();
  EXPECT_EQ(stored.caption, "Quelltext");
  EXPECT_EQ(stored.client_left, 8925);
  EXPECT_EQ(stored.client_top, 990);
  EXPECT_EQ(stored.client_width, 5940);
  EXPECT_EQ(stored.client_height, 8085);
  EXPECT_EQ(stored.icon, nullptr);
  EXPECT_FALSE(stored.back_color.has_value());
  EXPECT_NE(stored.picture, nullptr);
}

TEST_F(SourceWindowTest, AnswerClicksLeaveTheSourceWindowAlone) {
  Click("cmdsonne");
  EXPECT_EQ(Quelltext.Peek(), nullptr);
  Click("Command1");
  // A copy, because the log goes on growing; its size marks where the entries of the next click
  // begin.
  const auto log_before = backend_.log;
  Click("cmdregen");
  for (const std::string& entry :
       std::vector(backend_.log.begin() + static_cast<long>(log_before.size()), backend_.log.end())) {
    EXPECT_EQ(entry.find("Quelltext"), std::string::npos) << entry;
  }
  EXPECT_TRUE(SourceOpen());
}

TEST_F(SourceWindowTest, FailedLoadKeepsTheObjectInItsSlot) {
  // The object is created before it is loaded, so this fault strikes when the slot is already
  // filled.
  rt::FaultInjector::Fail("Load", rt::kFail);
  Click("Command1");
  ASSERT_EQ(errors_.size(), 1u);
  // Loading is asked of the global object, so the error names Global, while a failed Show names
  // the form itself.
  EXPECT_EQ(errors_[0].object(), "Global");
  EXPECT_EQ(errors_[0].interface(), "Global");
  EXPECT_EQ(errors_[0].operation(), "Load");
  ASSERT_NE(Quelltext.Peek(), nullptr);
  EXPECT_FALSE(Quelltext.Peek()->IsLoaded());
  EXPECT_EQ(Quelltext.Peek()->References(), 1);
  EXPECT_EQ(References(), std::vector<int>(8, 1));
  // The next click uses the same object.
  QuelltextForm* kept = Quelltext.Peek();
  // The fault struck once and is spent, so this click loads the form normally.
  Click("Command1");
  EXPECT_EQ(Quelltext.Peek(), kept);
  EXPECT_TRUE(SourceOpen());
}

TEST_F(SourceWindowTest, FailedShowLeavesTheFormLoadedButNotShown) {
  rt::FaultInjector::Fail("Show", rt::kFail);
  Click("Command1");
  ASSERT_EQ(errors_.size(), 1u);
  EXPECT_EQ(errors_[0].object(), "Quelltext");
  EXPECT_EQ(errors_[0].interface(), "Form");
  EXPECT_EQ(errors_[0].operation(), "Show");
  // Load had finished before Show failed, and it is not undone.
  EXPECT_TRUE(Quelltext.Peek()->IsLoaded());
  EXPECT_FALSE(backend_.WindowOf("Quelltext").shown);
  EXPECT_EQ(Quelltext.Peek()->References(), 1);
  EXPECT_EQ(References(), std::vector<int>(8, 1));
  EXPECT_TRUE(Main().IsLoaded());
}

// Show takes a style and then an owner. Style 1 is refused, and so is an owner even when the style
// is left out; style 0, given here as text, is accepted like a plain Show.
TEST_F(SourceWindowTest, ShowWithAModalStyleOrAnOwnerIsRefused) {
  Click("Command1");
  QuelltextForm& source = *Quelltext.Peek();
  EXPECT_EQ(source.Show(rt::Variant::Text(u"1")), rt::kNotImplemented);
  EXPECT_EQ(source.Show(rt::Variant::Missing(), rt::Variant::Text(u"Klavut")), rt::kNotImplemented);
  EXPECT_EQ(source.Show(rt::Variant::Text(u"0")), rt::kOk);
}

}  // namespace
}  // namespace test
