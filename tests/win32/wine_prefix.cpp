#include "wine_prefix.h"

#include <stdlib.h>

#include <chrono>
#include <filesystem>

#include "child_process.h"

namespace win32_test {
namespace {

using namespace std::chrono_literals;

constexpr char kWine[] = "/usr/lib/wine/wine64";
constexpr char kWineServer[] = "/usr/lib/wine/wineserver";
constexpr auto kBootTimeout = 120s;

}  // namespace

void WinePrefix::SetUp() {
  folder_ = (std::filesystem::temp_directory_path() / "klavut-wine-XXXXXX").string();
  ASSERT_NE(mkdtemp(folder_.data()), nullptr);
  setenv("WINEPREFIX", (folder_ + "/prefix").c_str(), 1);
  // Quiet but for Wine's own errors, which a failing case then shows; a passing run has none.
  setenv("WINEDEBUG", "-all,err+all", 1);
  RunToEnd({kWine, "wineboot", "-i"});
  RunToEnd({kWineServer, "-w"});
}

void WinePrefix::TearDown() {
  EndSession();
  std::filesystem::remove_all(folder_);
}

void WinePrefix::EndSession() {
  RunToEnd({kWineServer, "-k"});
  RunToEnd({kWineServer, "-w"});
}

void WinePrefix::RunToEnd(const std::vector<std::string>& argv) {
  // Booting and stopping show nothing, least of all on the display of whoever runs the tests.
  e2e::ChildProcess process(e2e::Command{argv, {{"DISPLAY", ""}}}, e2e::ChildProcess::Output::kDiscard);
  EXPECT_NE(process.WaitForExit(kBootTimeout).kind, e2e::ExitStatus::Kind::kTimedOut) << argv[0] << " " << argv[1];
}

}  // namespace win32_test
