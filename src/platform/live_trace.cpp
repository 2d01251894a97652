#include "platform/live_trace.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/user_message.h"

namespace orvelt {

namespace {

// How many of the process's first descriptors are looked at for one already open on the trace:
// those a shell's redirections give a program.
constexpr int kInheritedDescriptors = 256;

// A descriptor of its own on the regular file at `path` where this process already holds one open
// for writing (what a shell's `>` or `>>` gave it), sharing that opening's place and its appending;
// -1 where it holds none.
int alreadyOpenFor(const std::string& path) {
  struct stat named {};
  if (::stat(path.c_str(), &named) != 0 || !S_ISREG(named.st_mode)) return -1;
  for (int fd = 0; fd < kInheritedDescriptors; ++fd) {
    struct stat held {};
    if (::fstat(fd, &held) != 0 || held.st_dev != named.st_dev || held.st_ino != named.st_ino) continue;
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || (flags & O_ACCMODE) == O_RDONLY) continue;
    return ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
  }
  return -1;
}

// A write never waits inside the system: the opening of a pipe, a FIFO or a terminal made for the
// trace alone (never one shared with another program) is non-blocking, and a line that finds it
// full fails or waits in short steps (LiveTrace::write).
void writeWithoutWaiting(int fd) {
  struct stat info {};
  if (::fstat(fd, &info) == 0 && !S_ISREG(info.st_mode)) ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
}

}  // namespace

LiveTrace::LiveTrace(std::string path, SlowReader slow) : path_(std::move(path)), slow_(slow) {
  fd_ = alreadyOpenFor(path_);
  if (fd_ >= 0) return;  // a regular file: nothing there waits for a reader
  fd_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd_ < 0) throw MessageError(MessageId::CannotWrite, {path_, std::strerror(errno)});
  writeWithoutWaiting(fd_);
}

LiveTrace::LiveTrace(std::string path, int fd, SlowReader slow) : path_(std::move(path)), fd_(fd), slow_(slow) {
  writeWithoutWaiting(fd_);
}

LiveTrace::~LiveTrace() {
  if (fd_ >= 0) ::close(fd_);
}

void LiveTrace::start(std::int64_t micros) {
  start_ = micros;
  started_ = true;
}

void LiveTrace::write(std::string_view line, std::int64_t micros) {
  if (!started_) start(micros);
  const long long millis = (micros - start_) / 1000;
  const std::string text = std::string(line) + " t=" + std::to_string(millis) + "\n";
  // One write a line: a line of a pipe's size or less reaches the reader whole, or not at all.
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t written = ::write(fd_, text.data() + done, text.size() - done);
    if (written >= 0) {
      done += static_cast<std::size_t>(written);
    } else if (errno == EAGAIN || errno == EWOULDBLOCK) {
      if (slow_ == SlowReader::Fail) throw MessageError(MessageId::TraceFallsBehind, {path_});
      pollfd room{fd_, POLLOUT, 0};
      ::poll(&room, 1, kLookUpMillis);
      if (whileWaiting_) whileWaiting_();
    } else if (errno != EINTR) {
      throw MessageError(MessageId::CannotWrite, {path_, std::strerror(errno)});
    }
  }
}

std::string pauseLine(int number, std::string_view kind, long frames) {
  char digits[16];
  std::snprintf(digits, sizeof digits, "%04d", number);
  return "pause " + std::string(digits) + " " + std::string(kind) + " frames=" + std::to_string(frames);
}

}  // namespace orvelt
