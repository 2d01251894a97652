#pragma once
// The folder a headless run dumps into, held open for the whole run. Every file is made under a
// temporary name in the folder and renamed into place once complete, so that no final name ever
// holds a partial file; every name is reached relative to the open folder and never through a
// symbolic link; and a lock that the system drops when the run ends keeps a second run out.
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <set>
#include <string>
#include <string_view>

namespace orvelt {

class DumpFolder;

// A file being written under its temporary name; removed again unless committed.
class DumpFile {
 public:
  DumpFile() = default;
  DumpFile(DumpFile&& other) noexcept;
  DumpFile& operator=(DumpFile&& other) noexcept;
  ~DumpFile();

  bool isOpen() const { return fd_ >= 0; }
  // Throws MessageError (CannotWrite, naming `finalName` and the reason).
  void write(const void* data, std::size_t size);
  // Closes the file and renames it to its final name (or to `finalName`, if given).
  void commit();
  void commit(const std::string& finalName);

 private:
  friend class DumpFolder;
  DumpFile(DumpFolder& folder, std::string finalName, std::string temporaryName, int fd)
      : folder_(&folder), finalName_(std::move(finalName)), temporaryName_(std::move(temporaryName)), fd_(fd) {}
  void abandon() noexcept;
  [[noreturn]] void fail(int error);

  DumpFolder* folder_ = nullptr;
  std::string finalName_, temporaryName_;
  int fd_ = -1;
};

class DumpFolder {
 public:
  // Creates the folder if need be and opens and locks it. Before anything is written or removed:
  // a link at any dump name refuses the run, and so does a trace.txt that is not a regular file
  // (UsageError: it is never read, so a FIFO there cannot hold the run); then the files that an earlier dump there wrote, as
  // its trace.txt names them, and the program's own leftover temporary files, are removed.
  // Throws MessageError.
  explicit DumpFolder(std::string path);
  ~DumpFolder();
  DumpFolder(const DumpFolder&) = delete;
  DumpFolder& operator=(const DumpFolder&) = delete;

  // The folder's name joined with `name`, as messages show it.
  std::string pathOf(std::string_view name) const;
  // A new file that will be `finalName` once committed. Thread-safe.
  DumpFile create(const std::string& finalName);
  // A whole file at once.
  void write(const std::string& finalName, std::string_view bytes);
  // Throws MessageError (CannotWrite `name`: no such file or directory) once the folder has been
  // removed: the files still open in it would be written on and lost.
  void checkStillThere(std::string_view name) const;
  // Removes a file this run put in place, if it is still there.
  void remove(const std::string& finalName) noexcept;
  // Removes the temporary files still being written.
  void removeUnfinished() noexcept;

  // The trace, written as the run goes: `text` goes on its end (trace.txt is made, exclusively,
  // by the first call). Throws MessageError (CannotWrite trace.txt).
  void appendTrace(std::string_view text);
  // Cuts the trace back to its first `length` bytes (of those appended); reports nothing.
  bool cutTrace(std::size_t length) noexcept;

  // The names a dump writes: NNNN.png, NNNN.txt, NNNN.gif and trace.txt.
  static bool isDumpName(std::string_view name);
  // The names of the files the program is still writing: .orvelt-<n>-<final name>.part
  static bool isTemporaryName(std::string_view name);
  static std::string numbered(int number, std::string_view extension);

 private:
  friend class DumpFile;
  void refuseLinksAndOddFiles();
  void removeEarlierDump();
  void forget(const std::string& temporaryName);

  std::string path_;
  int fd_ = -1;
  int traceFd_ = -1;         // trace.txt, once made
  std::size_t traceSize_ = 0;  // bytes appended to it
  std::mutex mutex_;
  std::set<std::string> unfinished_;  // temporary names being written
  std::uint64_t made_ = 0;           // temporary names handed out
};

}  // namespace orvelt
