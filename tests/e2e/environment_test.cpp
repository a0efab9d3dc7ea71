// The program in unusual surroundings: a command line full of the toolkit's own options, no
// display to open, and locales that are plain C.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <sstream>

#include "klavut_fixture.h"
#include "temporary_folder.h"
#include "wait.h"

namespace klavut_e2e {
namespace {

// A named pipe: whoever opens it to read waits for a writer, so a program that opened this one would
// never get as far as its window.
class Fifo {
 public:
  Fifo() : path_(folder_.path() + "/style.qss") {
    if (mkfifo(path_.c_str(), 0600) != 0)
      throw std::runtime_error("cannot make a named pipe");
  }
  const std::string& path() const { return path_; }
  // Whether some process holds the pipe open for reading.
  bool HasReader() const {
    const int fd = open(path_.c_str(), O_WRONLY | O_NONBLOCK);
    if (fd >= 0)
      close(fd);
    return fd >= 0 || errno != ENXIO;
  }

 private:
  e2e::TemporaryFolder folder_{"klavut-style"};
  std::string path_;
};

// Each of these would retitle, move, mirror, restyle or restyle from a file the window of a program
// that handed its command line to the toolkit.
class CommandLineTest : public KlavutTest {
 protected:
  e2e::Command ProgramCommand() const override {
    e2e::Command command = KlavutTest::ProgramCommand();
    for (const char* option : {"-qwindowtitle", "Gehackt", "-geometry", "60x60+10+10", "-qwindowgeometry",
                               "60x60+10+10", "-reverse", "-style", "windows", "-stylesheet"})
      command.argv.push_back(option);
    command.argv.push_back(stylesheet_.path());
    return command;
  }

  // The main window's pixels in a run without options.
  std::vector<e2e::Rgb> PlainLook() {
    e2e::ProgramOnXvfb plain(KlavutTest::ProgramCommand());
    const auto window = plain.x().FindWindow(kMainTitle, kWindowTimeout);
    if (!window)
      return {};
    const Rect area = plain.x().Geometry(*window).value_or(Rect{});
    e2e::WaitUntil([&] { return CheckQuestion(plain.x().Grab(area)).empty(); }, kLookTimeout);
    return plain.x().Grab(area).Pixels(area);
  }

  Fifo stylesheet_;
};

// The fixture found the window under its stored title, with the question where it belongs.
TEST_F(CommandLineTest, ToolkitOptionsChangeNothing) {
  EXPECT_EQ(main_area_, kMainClient);
  EXPECT_EQ(x().NetWmName(main_window_), kMainTitle);
  EXPECT_FALSE(stylesheet_.HasReader()) << "the style sheet was opened";
  const std::vector<e2e::Rgb> look = x().Grab(main_area_).Pixels(main_area_);
  EXPECT_TRUE(look == PlainLook()) << "the window looks different from one started without options";
}

struct NoDisplayCase {
  const char* name;
  e2e::Command changes;  // argv unused
  std::string message;
};

void PrintTo(const NoDisplayCase& c, std::ostream* out) {
  *out << c.name;
}

class NoDisplayTest : public ::testing::TestWithParam<NoDisplayCase> {};

// One line saying what was tried, and a plain failure status: no abort, no core dump.
TEST_P(NoDisplayTest, SaysWhatItTriedAndEndsWithStatusOne) {
  const e2e::TemporaryFolder folder("klavut-output");
  const std::string output = folder.path() + "/output";
  e2e::Command command{{KLAVUT_PROGRAM}, {{"QT_QPA_PLATFORM", "xcb"}}, {"WAYLAND_DISPLAY"}};
  command.env.insert(command.env.end(), GetParam().changes.env.begin(), GetParam().changes.env.end());
  command.unset.insert(command.unset.end(), GetParam().changes.unset.begin(), GetParam().changes.unset.end());
  e2e::ChildProcess program(command, output);
  EXPECT_EQ(program.WaitForExit(kExitTimeout), e2e::ExitStatus::Exited(1));
  std::ostringstream said;
  said << std::ifstream(output).rdbuf();
  EXPECT_EQ(said.str(), GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NoDisplayTest,
    ::testing::Values(
        NoDisplayCase{"DisplayUnset", {{}, {}, {"DISPLAY"}}, "klavut: keine Anzeige: DISPLAY ist nicht gesetzt\n"},
        NoDisplayCase{
            "DisplayEmpty", {{}, {{"DISPLAY", ""}}, {}}, "klavut: keine Anzeige: DISPLAY ist nicht gesetzt\n"},
        // No server answers there: Xvfb takes the lowest free numbers.
        NoDisplayCase{"NoServerOnTheDisplay",
                      {{}, {{"DISPLAY", ":4093"}}, {}},
                      "klavut: keine Verbindung zur Anzeige \":4093\"\n"},
        NoDisplayCase{"UnknownPlatform",
                      {{}, {{"QT_QPA_PLATFORM", "nosuchplatform"}, {"DISPLAY", ":4093"}}, {}},
                      "klavut: keine Anzeige: die Plattform \"nosuchplatform\" startet nicht\n"}),
    [](const auto& instance) { return std::string(instance.param.name); });

struct LocaleCase {
  const char* name;
  std::vector<std::pair<std::string, std::string>> set;
};

void PrintTo(const LocaleCase& c, std::ostream* out) {
  *out << c.name;
}

class LocaleTest : public KlavutTest, public ::testing::WithParamInterface<LocaleCase> {
 protected:
  e2e::Command ProgramCommand() const override {
    e2e::Command command = KlavutTest::ProgramCommand();
    command.unset = {"LANG", "LANGUAGE", "LC_ALL", "LC_CTYPE", "LC_MESSAGES"};
    command.env.insert(command.env.end(), GetParam().set.begin(), GetParam().set.end());
    return command;
  }
};

// Window managers and tools that read the legacy title see the ü as Latin-1, as the type says.
TEST_P(LocaleTest, LegacyTitleReadsRight) {
  EXPECT_EQ(x().Latin1WmName(main_window_), std::string("Was f\xFCr ein Klavut"));
  EXPECT_EQ(x().NetWmName(main_window_), kMainTitle);
}

INSTANTIATE_TEST_SUITE_P(Locales, LocaleTest,
                         ::testing::Values(LocaleCase{"PlainC", {{"LANG", "C"}, {"LC_ALL", "C"}}},
                                           LocaleCase{"Posix", {{"LC_ALL", "POSIX"}}}, LocaleCase{"NothingSet", {}},
                                           LocaleCase{"NotInstalled", {{"LANG", "xx_XX.UTF-8"}}},
                                           LocaleCase{"Utf8", {{"LANG", "C.UTF-8"}}}),
                         [](const auto& instance) { return std::string(instance.param.name); });

}  // namespace
}  // namespace klavut_e2e
