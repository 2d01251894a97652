#pragma once
// The handout's file: made under a temporary name in its folder and renamed into place only when
// complete, so that the final name never holds a partial document. A path that is a folder, a
// symbolic link or anything but a regular file is never written through or replaced.
#include <cstdio>
#include <functional>
#include <exception>
#include <string>

namespace orvelt {

// Where writing a document failed, in errno's or the PDF library's words.
class SheetWriteFailed : public std::exception {
 public:
  explicit SheetWriteFailed(std::string reason, bool answers = false) : reason_(std::move(reason)), answers_(answers) {}
  const char* what() const noexcept override { return reason_.c_str(); }
  // The answers' document failed, not the sheet.
  bool answers() const { return answers_; }

 private:
  std::string reason_;
  bool answers_;
};

// Refuses `path` with a UsageError when it is empty, a folder, a symbolic link, something that
// exists and is not a regular file (a device, a FIFO, a socket), or when its folder is missing.
void checkSheetPath(const std::string& path);

class WorksheetFile {
 public:
  // Checks the path (checkSheetPath) and creates the temporary file beside it at once, so that a
  // path that cannot be written is refused before the run; throws UsageError.
  explicit WorksheetFile(std::string path);
  ~WorksheetFile();
  WorksheetFile(const WorksheetFile&) = delete;
  WorksheetFile& operator=(const WorksheetFile&) = delete;

  const std::string& path() const { return path_; }
  std::FILE* stream() const { return file_; }
  // Flushes and closes the temporary after `write` has filled it through stream(); throws
  // MessageError (CannotWrite, with the reason) and leaves nothing behind when it cannot. A
  // SheetWriteFailed from `write` is reported with its reason.
  void write(const std::function<void(std::FILE*)>& write);
  // Renames the complete temporary into place; throws MessageError (CannotWrite).
  void commit();

 private:
  [[noreturn]] void fail(const std::string& reason);

  std::string path_;
  std::string temporary_;
  std::FILE* file_ = nullptr;
  bool written_ = false;
};

}  // namespace orvelt
