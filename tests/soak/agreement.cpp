/*
 * Compares the running program with the model and returns one line of text for each difference.
 * Disagreements checks the run as a whole, then hands the same Checker to CheckMainWindow and
 * CheckSourceWindow, which look at both the runtime's objects and the Qt widgets. A mismatch is
 * recorded and the checks go on, so one report can show several related differences; they stop
 * early only where the next ones would need an object that is not there. Nothing here acts on the
 * program, and globals are read with Peek so that looking does not create them.
 */
#include "agreement.h"

#include <QApplication>
#include <QFont>
#include <array>
#include <sstream>
#include <string_view>
#include <type_traits>
#include <utility>

#include "label.h"
#include "label_widget.h"
#include "quelltext.h"
#include "slot.h"
#include "text_string.h"

namespace soak {
namespace {

// A control's expected position and size in pixels within its parent.
struct Placed {
  const char* control;
  QRect pixels;
};

// The stored layout, which no action changes.
constexpr std::array<Placed, 7> kLayout{{
    {"Label1", QRect(24, 24, 233, 65)},
    {"picsonne", QRect(16, 112, 49, 41)},
    {"picregen", QRect(16, 160, 49, 41)},
    {"cmdsonne", QRect(80, 112, 97, 41)},
    {"cmdregen", QRect(80, 160, 97, 41)},
    {"Command1", QRect(192, 112, 97, 41)},
    {"cmdexit", QRect(192, 160, 97, 41)},
}};

// The caption expected for an answer, given as code units including the single carriage return.
// The empty result after the switch is reached only by a value outside the enumeration.
std::u16string_view LabelText(Answer answer) {
  switch (answer) {
    case Answer::kQuestion:
      return u" Wie ist den heute \r    das Klavut ?? ";
    case Answer::kSun:
      return u" Die Sonne \r  scheint heute ";
    case Answer::kRain:
      return u" Es regnet \r  heute ";
  }
  return {};
}

// Collects differences instead of failing at the first, which leaves the caller to report them
// together with the actions that led there.
class Checker {
 public:
  // The two types may differ, as long as they compare with == and Show can print each.
  template <class A, class B>
  void Same(std::string_view what, const A& actual, const B& expected) {
    if (!(actual == expected)) {
      std::ostringstream line;
      line << what << ": is " << Show(actual) << ", model says " << Show(expected);
      found_.push_back(line.str());
    }
  }

  // Callable only on an rvalue, because it empties the checker; the caller has to write std::move.
  std::vector<std::string> Found() && { return std::move(found_); }

 private:
  // Texts quoted, with their carriage returns made visible.
  static std::string Quoted(const QString& text) {
    QString shown = text;
    shown.replace(QChar(u'\r'), QStringLiteral("\\r"));
    return '"' + shown.toStdString() + '"';
  }

  // The branches are chosen at compile time because some of these types cannot be written to a
  // standard stream. Texts also get their length in code units, which tells apart captions that
  // differ only in spaces.
  template <class T>
  static std::string Show(const T& value) {
    std::ostringstream out;
    if constexpr (std::is_same_v<T, QString>) {
      out << Quoted(value);
    } else if constexpr (std::is_same_v<T, std::u16string_view>) {
      out << Quoted(QString::fromStdU16String(std::u16string(value))) << " (" << value.size() << " code units)";
    } else if constexpr (std::is_same_v<T, QRect>) {
      out << value.x() << "," << value.y() << " " << value.width() << "x" << value.height();
    } else if constexpr (std::is_same_v<T, bool>) {
      out << (value ? "true" : "false");
    } else {
      out << value;
    }
    return out.str();
  }

  std::vector<std::string> found_;
};

// Null when no control has the name. The callers here dereference the result, so they ask only for
// names of the main form's controls.
rt::Control* ControlNamed(const rt::Form& form, std::string_view name) {
  for (std::size_t i = 0; i < form.ControlCount(); ++i) {
    if (form.ControlAt(i).Name() == name)
      return &form.ControlAt(i);
  }
  return nullptr;
}

void CheckMainWindow(const LiveProgram& program, const UserModel& model, Checker& check) {
  const rt::Form& main = program.Main();
  check.Same("controls of the main form", main.ControlCount(), std::size_t{7});
  for (std::size_t i = 0; i < main.ControlCount(); ++i)
    check.Same(std::string("references of ") + std::string(main.ControlAt(i).Name()), main.ControlAt(i).References(),
               1);
  QWidget* window = program.MainWindow();
  check.Same("main window shown", window != nullptr && window->isVisible(), true);
  // The checks below dereference the window and controls found by name. The mismatch that leads
  // here has already been recorded.
  if (window == nullptr || main.ControlCount() != 7)
    return;

  // A picture shows only under its own answer, so with the question still standing both must be
  // hidden.
  for (const auto& [name, answer] : {std::pair{"picsonne", Answer::kSun}, std::pair{"picregen", Answer::kRain}}) {
    const bool visible = model.answer == answer;
    check.Same(std::string(name) + " Visible", ControlNamed(main, name)->Visible(), visible ? rt::True : rt::False);
    check.Same(std::string(name) + " widget visible", program.Widget(name)->isVisible(), visible);
  }
  // The cast is unchecked and relies on Label1 being an rt::Label, as the one below relies on its
  // widget being a LabelWidget.
  const auto& label = static_cast<const rt::Label&>(*ControlNamed(main, "Label1"));
  const bool underlined = model.answer == Answer::kQuestion;
  check.Same("Label1 Caption", label.Caption(), LabelText(model.answer));
  check.Same("Label1 FontUnderline", label.GetFont().underline, underlined);
  const auto* label_widget = static_cast<const qt_backend::LabelWidget*>(program.Widget("Label1"));
  check.Same("Label1 widget text", label_widget->Text(),
             QString::fromStdU16String(std::u16string(LabelText(model.answer))));
  check.Same("Label1 widget underline", label_widget->font().underline(), underlined);

  // The window's own focus widget is asked, not the application's, so the answer does not depend
  // on the window being active.
  const QWidget* focus = window->focusWidget();
  check.Same("focus in the main window", focus != nullptr ? focus->objectName() : QString("(none)"),
             QString::fromLatin1(ControlAtTabIndex(model.focus)));
  for (const Placed& placed : kLayout)
    check.Same(std::string(placed.control) + " geometry", program.Widget(placed.control)->geometry(), placed.pixels);
}

void CheckSourceWindow(const LiveProgram& program, const UserModel& model, Checker& check) {
  const QuelltextForm* source = Quelltext.Peek();
  // Closing the source window unloads the form but keeps its object, so the object must exist in
  // both the open and the closed state.
  check.Same("source form object exists", source != nullptr, model.source != Source::kNeverOpened);
  if (source == nullptr)
    return;
  check.Same("source form is the first one", static_cast<const rt::Form*>(source), program.FirstSourceForm());
  check.Same("references of the source form", source->References(), 1);
  check.Same("source form loaded", source->IsLoaded(), model.source == Source::kOpen);
  const QWidget* window = program.SourceWindow();
  check.Same("source window shown", window != nullptr && window->isVisible(), model.source == Source::kOpen);
  // The QPointer turns null by itself when its widget is destroyed, so a window that was merely
  // hidden is caught here.
  if (model.source == Source::kClosed)
    check.Same("closed source window deleted", program.LastSourceWindow().isNull(), true);
}

}  // namespace

std::vector<std::string> Disagreements(const LiveProgram& program, const UserModel& model, int texts_without_main) {
  Checker check;
  const rt::Runtime& runtime = program.Runtime();
  check.Same("run ended", runtime.Ended(), model.ended);
  if (runtime.Ended())
    check.Same("exit status", runtime.ExitStatus(), 0);
  // Two with both windows open, one with either alone, none once the run has ended.
  check.Same("loaded forms", runtime.LoadedForms(), int{model.main_loaded} + int{model.source == Source::kOpen});
  check.Same("run-time errors", program.Errors().size(), std::size_t{0});

  check.Same("main form loaded", program.Main().IsLoaded(), model.main_loaded);
  check.Same("references of the main form", program.Main().References(), 1);
  // Both sides must say loaded before the window is examined. If only one does, the check above
  // has already recorded it.
  if (model.main_loaded && program.Main().IsLoaded()) {
    CheckMainWindow(program, model, check);
  } else {
    check.Same("unloaded main window deleted", program.LastMainWindow().isNull(), true);
  }
  CheckSourceWindow(program, model, check);

  // Counting all visible top-level widgets also catches a stray window that neither form knows
  // about.
  int shown = 0;
  for (const QWidget* top : QApplication::topLevelWidgets())
    shown += top->isVisible();
  check.Same("windows shown", shown, int{model.main_loaded} + int{model.source == Source::kOpen});

  // The model sets this once Command1 or cmdexit has been pressed; closing the main window
  // directly does not.
  check.Same("Global exists", rt::Global.Peek() != nullptr, model.global_made);
  if (const rt::GlobalObject* global = rt::Global.Peek())
    check.Same("references of Global", global->References(), 1);
  // Between events the only text alive is Label1's caption.
  check.Same("live texts", rt::String::Live(), texts_without_main + int{model.main_loaded});
  return std::move(check).Found();
}

}  // namespace soak
