#pragma once
// The handout's file: made under a temporary name in its folder and renamed into place only when
// complete, so that the final name never holds a partial document.
#include <cstdio>
#include <functional>
#include <string>

namespace orvelt {

class WorksheetFile {
 public:
  // Creates the temporary file beside `path` at once, so that a path that cannot be written is
  // refused before the run; throws UsageError (CannotWriteWorksheet).
  explicit WorksheetFile(std::string path);
  ~WorksheetFile();
  WorksheetFile(const WorksheetFile&) = delete;
  WorksheetFile& operator=(const WorksheetFile&) = delete;

  // Writes the document through `write`, then renames it into place; throws MessageError
  // (CannotWrite) and leaves nothing behind when it cannot.
  void commit(const std::function<void(std::FILE*)>& write);

 private:
  std::string path_;
  std::string temporary_;
  std::FILE* file_ = nullptr;
};

}  // namespace orvelt
