#include "xvfb.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <stdexcept>

namespace e2e {
namespace {

class Pipe {
 public:
  Pipe() {
    if (pipe(fds_) != 0)
      throw std::runtime_error("Xvfb: cannot create a pipe");
    fcntl(fds_[0], F_SETFD, FD_CLOEXEC);
  }
  ~Pipe() {
    CloseWriteEnd();
    close(fds_[0]);
  }
  int read_end() const { return fds_[0]; }
  int write_end() const { return fds_[1]; }
  void CloseWriteEnd() {
    if (fds_[1] >= 0)
      close(fds_[1]);
    fds_[1] = -1;
  }

 private:
  int fds_[2] = {-1, -1};
};

// Xvfb writes the display number and a newline once it accepts connections.
std::string ReadDisplayNumber(int fd, std::chrono::milliseconds timeout) {
  std::string number;
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (true) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0)
      throw std::runtime_error("Xvfb: no display number within the timeout");
    pollfd entry{fd, POLLIN, 0};
    if (poll(&entry, 1, static_cast<int>(left.count())) <= 0)
      continue;
    char c;
    if (read(fd, &c, 1) != 1)
      throw std::runtime_error("Xvfb ended before it was ready");
    if (c == '\n')
      return number;
    number += c;
  }
}

}  // namespace

Xvfb::Xvfb(const std::string& screen, std::chrono::milliseconds start_timeout) {
  Pipe ready;
  // The write end is inherited by Xvfb (no close-on-exec); we drop our copy right after the start
  // so that a dying Xvfb shows as end of file.
  process_ = std::make_unique<ChildProcess>(Command{{"Xvfb", "-displayfd", std::to_string(ready.write_end()), "-screen",
                                                     "0", screen, "-nolisten", "tcp", "-noreset"},
                                                    {}},
                                            ChildProcess::Output::kDiscard);
  ready.CloseWriteEnd();
  display_ = ":" + ReadDisplayNumber(ready.read_end(), start_timeout);
}

// SIGTERM first, so that Xvfb removes its lock file and socket.
Xvfb::~Xvfb() {
  process_->Stop(std::chrono::seconds(5));
}

}  // namespace e2e
