/*
 * Checks how the two forms unload and when that ends the run. Do turns action names into clicks
 * and close requests, and a table plays sequences of them and compares the loaded forms, the quit
 * status and the global object. The run ends with status 0 once neither form is loaded, in
 * whichever order they went. The remaining tests cover the main form's state around an unload:
 * during its own click, through references kept afterwards, and when the unload fails.
 */
#include <gtest/gtest.h>

#include "fault_injector.h"
#include "program_fixture.h"
#include "slot.h"

namespace test {
namespace {

class ClosingTest : public ProgramTest {
 protected:
  void SetUp() override { Start(); }

  // A name that matches no branch does nothing, so a misspelt action in a row would pass through
  // silently.
  void Do(std::string_view action) {
    if (action == "Quelltext")
      Click("Command1");
    if (action == "Ende")
      Click("cmdexit");
    if (action == "close main")
      CloseMain();
    if (action == "close source")
      CloseSource();
    if (action == "Heute Sonne")
      Click("cmdsonne");
  }
};

// Each row: user actions in order, then which forms are loaded and whether the run ended.
struct Closing {
  const char* name;
  std::vector<const char*> actions;
  bool main_loaded;
  bool source_loaded;
  bool ended;
  // Whether rt::Global was created. Opening the source form or clicking Ende on a loaded main form
  // does so; a close request alone does not.
  bool global_made;
};

class ClosingTable : public ClosingTest, public ::testing::WithParamInterface<Closing> {};

TEST_P(ClosingTable, RunEndsExactlyWhenNoFormIsLoaded) {
  const Closing& row = GetParam();
  for (std::string_view action : row.actions)
    Do(action);
  EXPECT_EQ(Main().IsLoaded(), row.main_loaded);
  // The slot may be empty or may hold a form that has been unloaded, and both count as not loaded.
  EXPECT_EQ(Quelltext.Peek() != nullptr && Quelltext.Peek()->IsLoaded(), row.source_loaded);
  EXPECT_EQ(runtime_.LoadedForms(), int{row.main_loaded} + int{row.source_loaded});
  // An empty optional means no quit was requested, which differs from a quit with status 0.
  EXPECT_EQ(backend_.QuitStatus(), row.ended ? std::optional<int>(0) : std::nullopt);
  // Further requests after the end must not quit a second time.
  EXPECT_EQ(backend_.Quits(), row.ended ? 1 : 0);
  EXPECT_EQ(rt::Global.Peek() != nullptr, row.global_made);
  EXPECT_TRUE(errors_.empty());
  // Only the fixture holds the main form now; an unloaded form has no controls left.
  EXPECT_EQ(Main().References(), 1);
  if (Quelltext.Peek()) {
    EXPECT_EQ(Quelltext.Peek()->References(), 1);
  }
}

// In NothingAfterTheEnd, Ende unloads the main form while the source form keeps the run alive, the
// second Quelltext click reaches nothing, and the first close source ends the run. The last two
// actions change nothing, so one quit is counted. In RepeatedCloseRequests the main form is
// already gone when Ende is clicked, so the global object is never made.
INSTANTIATE_TEST_SUITE_P(
    States, ClosingTable,
    ::testing::Values(
        Closing{"EndeAlone", {"Ende"}, false, false, true, true},
        Closing{"CloseMainAlone", {"close main"}, false, false, true, false},
        Closing{"EndeWithSourceOpen", {"Quelltext", "Ende"}, false, true, false, true},
        Closing{"CloseMainWithSourceOpen", {"Quelltext", "close main"}, false, true, false, true},
        Closing{"SourceLeftLast", {"Quelltext", "Ende", "close source"}, false, false, true, true},
        Closing{"SourceClosedFirst", {"Quelltext", "close source"}, true, false, false, true},
        Closing{"EndeAfterSourceClosed", {"Quelltext", "close source", "Ende"}, false, false, true, true},
        Closing{"CloseMainAfterSourceClosed", {"Quelltext", "close source", "close main"}, false, false, true, true},
        Closing{"RepeatedCloseRequests", {"close main", "close main", "Ende"}, false, false, true, false},
        Closing{"NothingAfterTheEnd",
                {"Quelltext", "Ende", "Quelltext", "close source", "close source", "Ende"},
                false,
                false,
                true,
                true}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(ClosingTest, SourceClosedFirstLeavesTheMainWindowAsItWas) {
  Do("Heute Sonne");
  Do("Quelltext");
  Do("close source");
  EXPECT_EQ(Picture("picsonne").Visible(), rt::True);
  EXPECT_EQ(Picture("picregen").Visible(), rt::False);
  EXPECT_FALSE(Label1().GetFont().underline);
  EXPECT_EQ(Label1().Caption(), u" Die Sonne \r  scheint heute ");
}

TEST_F(ClosingTest, EndeFromItsOwnClickKeepsTheFormValidUntilItReturns) {
  Do("Ende");
  EXPECT_FALSE(Main().IsLoaded());
  // Unloading drops the controls, the clicked button among them, while the form object itself
  // lives on through the fixture's reference.
  EXPECT_EQ(Main().ControlCount(), 0u);
  EXPECT_EQ(Main().References(), 1);
  // The window went, then the run was ended: one end, after the window.
  const auto destroy = std::find(backend_.log.begin(), backend_.log.end(), "destroy Klavut");
  // The log is in call order, so comparing the two positions compares the times of the calls.
  const auto quit = std::find(backend_.log.begin(), backend_.log.end(), "quit 0");
  EXPECT_LT(destroy, quit);
}

// Only a reference kept across the unload reaches a control without its native peer.
TEST_F(ClosingTest, SetOnAControlOfAnUnloadedFormFailsAndStoresNothing) {
  // These references must be taken before the close, because the form lets go of its controls when
  // it unloads.
  const rt::Ref<rt::Label> label(&Label1());
  const rt::Ref<rt::PictureBox> picture(&Picture("picsonne"));
  CloseMain();
  EXPECT_EQ(label->SetCaption(u"x"), rt::kObjectNotLoaded);
  EXPECT_EQ(label->SetFontUnderline(rt::False), rt::kObjectNotLoaded);
  EXPECT_EQ(picture->SetVisible(rt::True), rt::kObjectNotLoaded);
  // The values are still those of the question, so each refused call left the model untouched.
  EXPECT_EQ(label->Caption(), u" Wie ist den heute \r    das Klavut ?? ");
  EXPECT_TRUE(label->GetFont().underline);
  EXPECT_EQ(picture->Visible(), rt::False);
}

TEST_F(ClosingTest, FailedUnloadChangesNothing) {
  Do("Quelltext");
  // Set after the source form is open, so the fault strikes the unload that Ende asks for.
  rt::FaultInjector::Fail("Unload", rt::kFail);
  Do("Ende");
  ASSERT_EQ(errors_.size(), 1u);
  EXPECT_EQ(errors_[0].object(), "Global");
  EXPECT_EQ(errors_[0].operation(), "Unload");
  EXPECT_TRUE(Main().IsLoaded());
  EXPECT_TRUE(Quelltext.Peek()->IsLoaded());
  // The failed procedure must still release what it held, so the counts are back at one with both
  // forms loaded.
  EXPECT_EQ(References(), std::vector<int>(8, 1));
  EXPECT_FALSE(backend_.QuitStatus().has_value());
}

}  // namespace
}  // namespace test
