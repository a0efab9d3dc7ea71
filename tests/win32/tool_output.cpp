/*
 * Runs command-line tools through the shell and hands back their standard output with the exit
 * code.
 */
#include "tool_output.h"

#include <sys/wait.h>

#include <cstdio>
#include <memory>

namespace win32_test {
namespace {

// Within single quotes the shell takes everything literally except the quote itself, which has to
// close, escape and reopen them: it's becomes 'it'\''s'.
std::string ShellQuoted(const std::string& argument) {
  std::string quoted = "'";
  for (char c : argument) {
    if (c == '\'')
      quoted += "'\\''";
    else
      quoted += c;
  }
  return quoted + "'";
}

}  // namespace

ToolOutput RunTool(const std::vector<std::string>& argv) {
  std::string command;
  for (const std::string& argument : argv)
    command += ShellQuoted(argument) + " ";
  ToolOutput output;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr)
    return output;
  char buffer[4096];
  std::size_t got;
  // Appending by count keeps zero bytes, which raw resources contain.
  while ((got = std::fread(buffer, 1, sizeof(buffer), pipe)) > 0)
    output.text.append(buffer, got);
  const int status = pclose(pipe);
  // A tool the shell cannot find gives 127; an end by signal gives -1, as does a failed popen.
  output.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return output;
}

const std::string& ExecutablePath() {
  static const std::string path = KLAVUT_WIN32_EXE;
  return path;
}

ToolOutput ExtractResource(int type, int id) {
  return RunTool({"wrestool", "-x", "--raw", "-t" + std::to_string(type), "-n" + std::to_string(id), ExecutablePath()});
}

}  // namespace win32_test
