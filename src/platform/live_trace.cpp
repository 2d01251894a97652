/*
 * Writes timed lines to a file held open for the object's lifetime, and turns a failed open, write
 * or flush into a MessageError naming the path.
 */
#include "platform/live_trace.h"

#include <cerrno>
#include <cstring>

#include "platform/user_message.h"

namespace orvelt {

// path_ must stay declared before file_, because fopen reads the member already initialised.
LiveTrace::LiveTrace(std::string path) : path_(std::move(path)), file_(std::fopen(path_.c_str(), "w"), &std::fclose) {
  if (!file_) throw MessageError(MessageId::CannotWrite, {path_, std::strerror(errno)});
}

void LiveTrace::start(std::int64_t micros) {
  start_ = micros;
  started_ = true;
}

void LiveTrace::write(std::string_view line, std::int64_t micros) {
  if (!started_) start(micros);
  // Whole milliseconds, the rest cut off: 2999 microseconds after the start gives t=2.
  const long long millis = (micros - start_) / 1000;
  if (std::fprintf(file_.get(), "%.*s t=%lld\n", static_cast<int>(line.size()), line.data(), millis) < 0 ||
      std::fflush(file_.get()) != 0)
    throw MessageError(MessageId::CannotWrite, {path_, std::strerror(errno)});
}

std::string pauseLine(int number, std::string_view kind, long frames) {
  char digits[16];
  std::snprintf(digits, sizeof digits, "%04d", number);
  return "pause " + std::string(digits) + " " + std::string(kind) + " frames=" + std::to_string(frames);
}

}  // namespace orvelt
