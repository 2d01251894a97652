/*
 * Reserves a hidden temporary file when constructed, fills it in commit and renames it over the
 * final path as the last step. Until that rename succeeds the destructor removes the temporary
 * file, whichever way the run ends. commit works once, since it closes the file.
 */
#include "platform/headless/worksheet_file.h"

#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <vector>

#include "platform/user_message.h"

namespace orvelt {

WorksheetFile::WorksheetFile(std::string path) : path_(std::move(path)) {
  const std::filesystem::path target(path_);
  std::error_code error;
  if (path_.empty() || target.filename().empty() || std::filesystem::is_directory(target, error))
    throw UsageError(MessageId::CannotWriteWorksheet, {path_});
  const std::filesystem::path folder = target.parent_path().empty() ? "." : target.parent_path();
  std::string hidden(".");
  // For "out/sheet.pdf" this gives "out/.sheet.pdf.XXXXXX"; sharing the folder lets rename replace
  // the target in one step.
  hidden.append(target.filename().string()).append(".XXXXXX");
  const std::string name = (folder / hidden).string();
  std::vector<char> buffer(name.begin(), name.end());
  buffer.push_back('\0');
  const int fd = mkstemp(buffer.data());
  if (fd < 0) throw UsageError(MessageId::CannotWriteWorksheet, {path_});
  // mkstemp makes the file private; a handout is as readable as any file the user makes.
  const mode_t mask = umask(0);
  umask(mask);
  // With a mask of 022 the file becomes 0644.
  fchmod(fd, 0666 & ~mask);
  temporary_ = buffer.data();
  file_ = fdopen(fd, "wb");
  if (!file_) {
    close(fd);
    // A constructor that throws gets no destructor call, so the cleanup is done by hand.
    std::remove(temporary_.c_str());
    throw UsageError(MessageId::CannotWriteWorksheet, {path_});
  }
}

WorksheetFile::~WorksheetFile() {
  if (file_) std::fclose(file_);
  if (!temporary_.empty()) std::remove(temporary_.c_str());
}

void WorksheetFile::commit(const std::function<void(std::FILE*)>& write) {
  // The reason a write failed is the system's (a full disk, the file size limit).
  const auto failed = [this](int error, const char* otherwise) {
    throw MessageError(MessageId::CannotWrite, {path_, error != 0 ? std::strerror(error) : otherwise});
  };
  errno = 0;
  try {
    write(file_);
  } catch (const std::exception& e) {
    failed(errno, e.what());
  }
  errno = 0;
  const bool flushed = std::fflush(file_) == 0;
  // Saved at once, because fclose may overwrite errno.
  const int flushError = errno;
  const bool closed = std::fclose(file_) == 0;
  const int closeError = errno;
  // Cleared before failed can throw, or the destructor would close the file twice.
  file_ = nullptr;
  if (!flushed || !closed) failed(flushed ? closeError : flushError, "input/output error");
  if (std::rename(temporary_.c_str(), path_.c_str()) != 0) failed(errno, "input/output error");
  // An empty name tells the destructor that there is nothing left to remove.
  temporary_.clear();
}

}  // namespace orvelt
