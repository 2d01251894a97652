/*
 * Puts a document in place whole or not at all: the constructor checks the path and opens a hidden
 * temporary file in the same folder, write() fills and closes it, and commit() renames it to the
 * final name. The calls must come in that order, since commit() fails unless write() has
 * completed. Until the rename, a failure or the destructor removes the temporary.
 */
#include "platform/output/worksheet_file.h"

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

void checkSheetPath(const std::string& path) {
  const std::filesystem::path target(path);
  if (path.empty() || target.filename().empty() || target.filename() == "." || target.filename() == "..")
    throw UsageError(MessageId::SheetPathIsFolder, {path});
  struct stat node {};
  // lstat does not follow links, so a symbolic link is seen as itself, even one that points
  // nowhere.
  if (lstat(path.c_str(), &node) == 0) {
    if (S_ISLNK(node.st_mode)) throw UsageError(MessageId::SheetPathIsLink, {path});
    if (S_ISDIR(node.st_mode)) throw UsageError(MessageId::SheetPathIsFolder, {path});
    if (!S_ISREG(node.st_mode)) throw UsageError(MessageId::SheetPathNotFile, {path});
    return;
  }
  // Only a missing name goes on to the folder check; another error, such as EACCES, is refused
  // here.
  if (errno != ENOENT) throw UsageError(MessageId::CannotWriteWorksheet, {path});
  const std::string folder = target.parent_path().empty() ? "." : target.parent_path().string();
  struct stat dir {};
  if (stat(folder.c_str(), &dir) != 0 || !S_ISDIR(dir.st_mode)) throw UsageError(MessageId::SheetFolderMissing, {path});
}

WorksheetFile::WorksheetFile(std::string path) : path_(std::move(path)) {
  checkSheetPath(path_);
  const std::filesystem::path target(path_);
  const std::filesystem::path folder = target.parent_path().empty() ? "." : target.parent_path();
  // For out/a.pdf this gives out/.a.pdf.XXXXXX; mkstemp writes over the X's, hence the writable,
  // NUL-terminated buffer. The same folder keeps the rename within one file system.
  std::string hidden(".");
  hidden.append(target.filename().string()).append(".XXXXXX");
  const std::string name = (folder / hidden).string();
  std::vector<char> buffer(name.begin(), name.end());
  buffer.push_back('\0');
  const int fd = mkstemp(buffer.data());
  if (fd < 0) throw UsageError(MessageId::CannotWriteWorksheet, {path_});
  // mkstemp makes the file private; a handout is as readable as any file the user makes.
  const mode_t mask = umask(0);
  umask(mask);
  // With a mask of 022 the mode becomes 0644.
  fchmod(fd, 0666 & ~mask);
  temporary_ = buffer.data();
  file_ = fdopen(fd, "wb");
  if (!file_) {
    close(fd);
    std::remove(temporary_.c_str());
    temporary_.clear();
    throw UsageError(MessageId::CannotWriteWorksheet, {path_});
  }
}

WorksheetFile::~WorksheetFile() {
  if (file_) std::fclose(file_);
  if (!temporary_.empty()) std::remove(temporary_.c_str());
}

void WorksheetFile::fail(const std::string& reason) {
  if (file_) std::fclose(file_);
  file_ = nullptr;
  if (!temporary_.empty()) std::remove(temporary_.c_str());
  temporary_.clear();
  throw MessageError(MessageId::CannotWrite, {path_, reason});
}

void WorksheetFile::write(const std::function<void(std::FILE*)>& write) {
  try {
    write(file_);
  } catch (const SheetWriteFailed& e) {
    fail(e.what());
  }
  errno = 0;
  if (std::fflush(file_) != 0 || std::ferror(file_)) fail(std::strerror(errno != 0 ? errno : EIO));
  std::FILE* file = file_;
  // Cleared before fclose, which ends the stream even when it fails, so that neither fail() nor
  // the destructor closes it twice.
  file_ = nullptr;
  errno = 0;
  if (std::fclose(file) != 0) fail(std::strerror(errno != 0 ? errno : EIO));
  written_ = true;
}

void WorksheetFile::commit() {
  if (!written_) fail(std::strerror(EIO));
  // What stands at the name may have changed during the run: a node that is not a regular file is
  // left as it is.
  struct stat node {};
  if (lstat(path_.c_str(), &node) == 0 && !S_ISREG(node.st_mode)) fail(std::strerror(S_ISDIR(node.st_mode) ? EISDIR : EEXIST));
  if (std::rename(temporary_.c_str(), path_.c_str()) != 0) fail(std::strerror(errno));
  // After the rename the destructor has nothing left to remove.
  temporary_.clear();
}

}  // namespace orvelt
