/*
 * Starts Xvfb in a child process and learns its display number through a pipe. The constructor
 * blocks until the number's line or end of file arrives, so a finished object has a usable display
 * name.
 */
#include "xvfb_server.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>
#include <string>

namespace bench {

XvfbServer::XvfbServer() {
  int ready[2];
  if (pipe(ready) != 0)
    throw std::runtime_error("pipe failed");
  pid_ = fork();
  if (pid_ < 0)
    throw std::runtime_error("fork failed");
  if (pid_ == 0) {
    close(ready[0]);
    // -displayfd picks a free display and writes its number once the server accepts clients.
    const std::string fd = std::to_string(ready[1]);
    execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1024x768x24", "-nolisten", "tcp", "-wr",
           "-noreset", static_cast<char*>(nullptr));
    // Reached only if execlp fails; _exit leaves the parent's exit handlers and buffered output
    // alone.
    _exit(127);
  }
  // With this end left open, the read below would never see end of file if the child died.
  close(ready[1]);
  std::string number;
  char c;
  while (read(ready[0], &c, 1) == 1 && c != '\n')
    number += c;
  close(ready[0]);
  // The destructor does not run when a constructor throws, so the child is reaped here.
  if (number.empty()) {
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
    throw std::runtime_error("Xvfb did not start");
  }
  display_ = ":" + number;
}

XvfbServer::~XvfbServer() {
  kill(pid_, SIGTERM);
  waitpid(pid_, nullptr, 0);
}

}  // namespace bench
