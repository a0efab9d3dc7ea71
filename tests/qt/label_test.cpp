// Where the label's lines stand: a lone carriage return breaks the line there and nowhere else.

#include <QFontMetrics>

#include "label_widget.h"
#include "qt_fixture.h"

namespace test {
namespace {

// The ink of the label's text, line by line.
class LabelInk {
 public:
  LabelInk(QImage shot, const QFont& font) : shot_(std::move(shot)), metrics_(font) {}

  int LineHeight() const { return metrics_.lineSpacing(); }
  // The leftmost dark pixel of line `line` (0 or 1) in the rows `from`..`to` of that line, or -1.
  int LeftmostInk(int line, int from, int to) const {
    for (int x = 0; x < shot_.width(); ++x) {
      for (int y = line * LineHeight() + from; y < line * LineHeight() + to && y < shot_.height(); ++y) {
        if (IsInk(x, y))
          return x;
      }
    }
    return -1;
  }
  int LeftmostInk(int line) const { return LeftmostInk(line, 0, LineHeight()); }
  int RightmostInk(int line) const {
    for (int x = shot_.width() - 1; x >= 0; --x) {
      for (int y = line * LineHeight(); y < (line + 1) * LineHeight() && y < shot_.height(); ++y) {
        if (IsInk(x, y))
          return x;
      }
    }
    return -1;
  }
  // The row within line `line` that is darkest over the widest run: the underline.
  int UnderlineRow(int line) const {
    int best_row = -1;
    int best_count = 0;
    for (int y = 0; y < LineHeight(); ++y) {
      int count = 0;
      for (int x = 0; x < shot_.width(); ++x)
        count += IsInk(x, line * LineHeight() + y);
      if (count > best_count) {
        best_count = count;
        best_row = y;
      }
    }
    return best_row;
  }
  const QFontMetrics& metrics() const { return metrics_; }

 private:
  bool IsInk(int x, int y) const { return qGray(shot_.pixel(x, y)) < 128; }

  QImage shot_;
  QFontMetrics metrics_;
};

class LabelTest : public QtProgramTest {
 protected:
  LabelInk Ink() const { return LabelInk(Grab(Widget("Label1")), Widget("Label1")->font()); }
};

// Were the question wrapped by width instead, its second line would start with "Klavut" at the
// left edge and not be underlined before it.
TEST_F(LabelTest, QuestionsSecondLineKeepsItsFourLeadingBlanksUnderlined) {
  const LabelInk ink = Ink();
  const int underline = ink.UnderlineRow(1);
  ASSERT_GT(underline, 0);
  EXPECT_LE(ink.LeftmostInk(1, underline, underline + 1), 1) << "the underline starts after the blanks";
  EXPECT_GE(ink.LeftmostInk(1, 0, underline - 1), ink.metrics().horizontalAdvance(QStringLiteral("   ")))
      << "the second line's first letter stands too far left";
}

TEST_F(LabelTest, LoneCarriageReturnBreaksTheLineWhereWrappingWouldNot) {
  auto& label = static_cast<rt::Label&>(main_->ControlAt(rt::IndexOf(KlavutForm::kControls, "Label1")));
  ASSERT_EQ(label.SetCaption(u"Ab\rCd"), rt::kOk);
  Settle();
  const LabelInk ink = Ink();
  const int first_line_width = ink.metrics().horizontalAdvance(QStringLiteral("Ab"));
  EXPECT_GE(ink.LeftmostInk(0), 0) << "nothing on the first line";
  EXPECT_LE(ink.RightmostInk(0), first_line_width + 2) << "more than \"Ab\" on the first line";
  EXPECT_GE(ink.LeftmostInk(1), 0) << "nothing on the second line";
  EXPECT_LE(ink.LeftmostInk(1), 2) << "the second line does not start at the left edge";
}

}  // namespace
}  // namespace test
