/*
 * Keeps one run's dump in a folder that it locks for itself. Opening the folder refuses links and
 * odd files at dump names, then removes the earlier dump. Each finished file comes from a
 * DumpFile, which is written under a temporary name and renamed on commit, or removed if it is
 * abandoned. The trace is different: it grows in place under its own name. The mutex guards only
 * the temporary names and their counter, so trace calls need a single caller at a time, and the
 * folder must outlive its DumpFiles.
 */
#include "platform/output/dump_folder.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <memory>
#include <vector>

#include "platform/user_message.h"

namespace orvelt {

namespace {

constexpr std::string_view kTemporaryPrefix = ".orvelt-";
constexpr std::string_view kTemporarySuffix = ".part";
constexpr std::string_view kTraceName = "trace.txt";
// 64 MiB, compared before each chunk is added, so the text read can pass it by less than one
// buffer.
constexpr std::size_t kLargestTrace = std::size_t{64} << 20;

// Names already taken in the folder are skipped: this many in a row means something is wrong.
constexpr int kMostNamesTaken = 1000;

std::string reason(int error) { return std::strerror(error); }

// The folder's entries, by name.
std::vector<std::string> entriesOf(int fd) {
  std::vector<std::string> names;
  // closedir closes the descriptor it was given, and fd_ has to stay open for the lock and the *at
  // calls.
  const int copy = fcntl(fd, F_DUPFD_CLOEXEC, 0);
  if (copy < 0) return names;
  std::unique_ptr<DIR, int (*)(DIR*)> dir(fdopendir(copy), &closedir);
  if (!dir) {
    ::close(copy);
    return names;
  }
  // The copy shares its read position with fd_, so a second listing would otherwise start at the
  // end and find nothing.
  rewinddir(dir.get());
  while (const dirent* entry = readdir(dir.get())) {
    const std::string_view name = entry->d_name;
    if (name != "." && name != "..") names.emplace_back(name);
  }
  return names;
}

}  // namespace

bool DumpFolder::isTemporaryName(std::string_view name) {
  // Longer than both parts together, so at least 14 characters with something between prefix and
  // suffix.
  return name.size() > kTemporaryPrefix.size() + kTemporarySuffix.size() && name.starts_with(kTemporaryPrefix) &&
         name.ends_with(kTemporarySuffix);
}

bool DumpFolder::isDumpName(std::string_view name) {
  if (name == kTraceName) return true;
  // Four digits, a dot and three letters, as in 0007.png.
  if (name.size() != 8 || name[4] != '.') return false;
  for (int i = 0; i < 4; ++i)
    if (name[i] < '0' || name[i] > '9') return false;
  const std::string_view extension = name.substr(5);
  return extension == "png" || extension == "txt" || extension == "gif";
}

// 7 with "png" gives 0007.png; numbers from 0 to 9999 give names that isDumpName knows.
std::string DumpFolder::numbered(int number, std::string_view extension) {
  char name[16];
  std::snprintf(name, sizeof name, "%04d.", number);
  return name + std::string(extension);
}

DumpFolder::DumpFolder(std::string path) : path_(std::move(path)) {
  std::error_code ignored;
  // The error is ignored because the open below decides whether there is a usable folder.
  std::filesystem::create_directories(path_, ignored);
  fd_ = ::open(path_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd_ < 0) throw MessageError(MessageId::CannotCreateDumpFolder, {path_});
  // The lock lasts as long as fd_ is open; a second run on the folder is told at once instead of
  // waiting.
  if (flock(fd_, LOCK_EX | LOCK_NB) != 0) {
    // Saved first, as close may change errno.
    const int error = errno;
    ::close(fd_);
    if (error == EWOULDBLOCK) throw MessageError(MessageId::DumpFolderInUse, {path_});
    throw MessageError(MessageId::CannotWrite, {path_, reason(error)});
  }
  // The destructor does not run when a constructor throws, so fd_ is closed here. The refusal
  // comes first, so a refused folder loses nothing.
  try {
    refuseLinksAndOddFiles();
    removeEarlierDump();
  } catch (...) {
    ::close(fd_);
    throw;
  }
}

DumpFolder::~DumpFolder() {
  // Needs fd_ still open, as the names are removed relative to it.
  removeUnfinished();
  if (traceFd_ >= 0) ::close(traceFd_);
  ::close(fd_);  // and with it the lock
}

std::string DumpFolder::pathOf(std::string_view name) const {
  std::string joined = path_;
  if (!joined.empty() && joined.back() != '/') joined += '/';
  return joined + std::string(name);
}

// A link at a dump name would have the run write, or remove, where it points; something that is
// not a plain file there could never be replaced. Either refuses the run before it starts.
void DumpFolder::refuseLinksAndOddFiles() {
  for (const std::string& name : entriesOf(fd_)) {
    if (!isDumpName(name) && !isTemporaryName(name)) continue;
    struct stat info {};
    // Looks at a link itself, not at its target; an entry that has gone meanwhile is passed over.
    if (fstatat(fd_, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) continue;
    if (S_ISLNK(info.st_mode)) throw MessageError(MessageId::DumpNameIsLink, {pathOf(name)});
    if (name == kTraceName && !S_ISREG(info.st_mode)) throw UsageError(MessageId::DumpTraceNotAFile, {pathOf(name)});
    if (!S_ISREG(info.st_mode))
      throw MessageError(MessageId::CannotWrite, {pathOf(name), reason(S_ISDIR(info.st_mode) ? EISDIR : EEXIST)});
  }
}

// The earlier dump's trace names its pauses: their pictures, texts and GIFs go, with the trace
// itself and whatever the program left half-written; nothing else in the folder is touched.
void DumpFolder::removeEarlierDump() {
  const auto removeFile = [this](const std::string& name) {
    // A missing file is fine: all three extensions are tried for each pause, whether or not they
    // were written.
    if (unlinkat(fd_, name.c_str(), 0) != 0 && errno != ENOENT)
      throw MessageError(MessageId::CannotRemove, {pathOf(name), reason(errno)});
  };
  for (const std::string& name : entriesOf(fd_))
    if (isTemporaryName(name)) removeFile(name);
  // Without blocking: a FIFO put there since the look above would hold the run (and the lock).
  const int trace = openat(fd_, std::string(kTraceName).c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (trace < 0) {
    if (errno == ELOOP) throw MessageError(MessageId::DumpNameIsLink, {pathOf(kTraceName)});
    // Without a trace nothing says which numbered files belong to a dump, so they stay.
    return;
  }
  struct stat info {};
  if (fstat(trace, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(trace);
    throw UsageError(MessageId::DumpTraceNotAFile, {pathOf(kTraceName)});
  }
  std::string text;
  char buffer[1 << 16];
  for (ssize_t got; (got = ::read(trace, buffer, sizeof buffer)) > 0 && text.size() < kLargestTrace;)
    text.append(buffer, static_cast<std::size_t>(got));
  ::close(trace);
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    const std::string_view line = std::string_view(text).substr(start, end - start);
    start = end + 1;
    // "pause NNNN kind frames=F"
    if (!line.starts_with("pause ") || line.size() < 11 || line[10] != ' ') continue;
    // In "pause 0007 kind frames=3" characters 6 to 9 are 0007. The check below lets only four
    // digits through, so text such as "../x" never becomes part of a path to remove.
    const std::string number(line.substr(6, 4));
    if (!isDumpName(number + ".png")) continue;
    for (const char* extension : {".png", ".txt", ".gif"}) removeFile(number + extension);
  }
  // Last, so that if a removal above throws, the trace still names the files for the next run.
  removeFile(std::string(kTraceName));
}

DumpFile DumpFolder::create(const std::string& finalName) {
  // Made exclusively: a name that is there already, whatever it is (a link planted at the
  // predictable name, a hard link to someone's file), is never written through but skipped.
  for (int taken = 0;; ++taken) {
    std::string temporary;
    {
      const std::lock_guard lock(mutex_);
      // The first name for 0007.png is .orvelt-1-0007.png.part; counting under the lock gives each
      // thread a name of its own.
      temporary =
          std::string(kTemporaryPrefix) + std::to_string(++made_) + "-" + finalName + std::string(kTemporarySuffix);
      // Listed before the file exists, so that removeUnfinished can find it from the moment it is
      // made.
      unfinished_.insert(temporary);
    }
    const int fd = openat(fd_, temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd >= 0) return DumpFile(*this, finalName, std::move(temporary), fd);
    const int error = errno;
    // The file at this name is not ours, or there is none: it must leave the list, or
    // removeUnfinished would delete it.
    forget(temporary);
    if (error != EEXIST || taken >= kMostNamesTaken)
      throw MessageError(MessageId::CannotWrite, {pathOf(finalName), reason(error)});
  }
}

void DumpFolder::appendTrace(std::string_view text) {
  if (traceFd_ < 0) {
    // Made at the first text, and only if nothing has that name; removeEarlierDump has cleared the
    // old trace.
    traceFd_ = openat(fd_, std::string(kTraceName).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (traceFd_ < 0) throw MessageError(MessageId::CannotWrite, {pathOf(kTraceName), reason(errno)});
  }
  while (!text.empty()) {
    // Written at traceSize_ rather than at the descriptor's own position, which a cut would leave
    // behind: after 300 bytes cut to 200, the next text goes in at 200.
    const ssize_t done = ::pwrite(traceFd_, text.data(), text.size(), static_cast<off_t>(traceSize_));
    if (done < 0) {
      if (errno == EINTR) continue;
      throw MessageError(MessageId::CannotWrite, {pathOf(kTraceName), reason(errno)});
    }
    // A write may take only part of the text; the rest goes round again from the new end.
    text.remove_prefix(static_cast<std::size_t>(done));
    traceSize_ += static_cast<std::size_t>(done);
  }
}

bool DumpFolder::cutTrace(std::size_t length) noexcept {
  // Only shortens: a greater length would fill the file with zero bytes.
  if (traceFd_ < 0 || length > traceSize_) return false;
  if (ftruncate(traceFd_, static_cast<off_t>(length)) != 0) return false;
  traceSize_ = length;
  return true;
}

void DumpFolder::write(const std::string& finalName, std::string_view bytes) {
  // If the write throws, the temporary file is removed and whatever stood at finalName is
  // untouched.
  DumpFile file = create(finalName);
  file.write(bytes.data(), bytes.size());
  file.commit();
}

void DumpFolder::checkStillThere(std::string_view name) const {
  struct stat info {};
  // An open folder that has been deleted still has a working descriptor, but its link count is 0.
  if (fstat(fd_, &info) == 0 && info.st_nlink == 0)
    throw MessageError(MessageId::CannotWrite, {pathOf(name), reason(ENOENT)});
}

void DumpFolder::remove(const std::string& finalName) noexcept { unlinkat(fd_, finalName.c_str(), 0); }

void DumpFolder::removeUnfinished() noexcept {
  const std::lock_guard lock(mutex_);
  for (const std::string& name : unfinished_) unlinkat(fd_, name.c_str(), 0);
  unfinished_.clear();
}

void DumpFolder::forget(const std::string& temporaryName) {
  const std::lock_guard lock(mutex_);
  unfinished_.erase(temporaryName);
}

// The source is left with -1, so its destructor neither closes the descriptor nor removes the
// file.
DumpFile::DumpFile(DumpFile&& other) noexcept
    : folder_(other.folder_), finalName_(std::move(other.finalName_)),
      temporaryName_(std::move(other.temporaryName_)), fd_(std::exchange(other.fd_, -1)) {}

DumpFile& DumpFile::operator=(DumpFile&& other) noexcept {
  if (this != &other) {
    // The file held so far is dropped first, while its folder and name are still known.
    abandon();
    folder_ = other.folder_;
    finalName_ = std::move(other.finalName_);
    temporaryName_ = std::move(other.temporaryName_);
    fd_ = std::exchange(other.fd_, -1);
  }
  return *this;
}

DumpFile::~DumpFile() { abandon(); }

void DumpFile::abandon() noexcept {
  // Negative once committed, failed or moved from: nothing is left to remove.
  if (fd_ < 0) return;
  ::close(fd_);
  fd_ = -1;
  unlinkat(folder_->fd_, temporaryName_.c_str(), 0);
  folder_->forget(temporaryName_);
}

// Does not return. The error comes by value, so the close in abandon cannot change it.
void DumpFile::fail(int error) {
  const std::string name = folder_->pathOf(finalName_);
  abandon();
  throw MessageError(MessageId::CannotWrite, {name, reason(error)});
}

void DumpFile::write(const void* data, std::size_t size) {
  const auto* bytes = static_cast<const char*>(data);
  while (size > 0) {
    const ssize_t done = ::write(fd_, bytes, size);
    if (done < 0) {
      if (errno == EINTR) continue;
      fail(errno);
    }
    bytes += done;
    size -= static_cast<std::size_t>(done);
  }
}

// For a name settled only after the bytes are written; until then errors tell the earlier one.
void DumpFile::commit(const std::string& finalName) {
  finalName_ = finalName;
  commit();
}

void DumpFile::commit() {
  // Given up before anything can fail, so the destructor cannot close the number again or remove
  // the committed file.
  const int fd = std::exchange(fd_, -1);
  // close can report a write that failed late; such a file must not take the final name.
  if (::close(fd) != 0) {
    fd_ = -1;
    const int error = errno;
    unlinkat(folder_->fd_, temporaryName_.c_str(), 0);
    folder_->forget(temporaryName_);
    throw MessageError(MessageId::CannotWrite, {folder_->pathOf(finalName_), reason(error)});
  }
  // Within one folder the rename replaces an older file in one step, so a reader sees the old file
  // or the whole new one.
  if (renameat(folder_->fd_, temporaryName_.c_str(), folder_->fd_, finalName_.c_str()) != 0) {
    const int error = errno;
    unlinkat(folder_->fd_, temporaryName_.c_str(), 0);
    folder_->forget(temporaryName_);
    throw MessageError(MessageId::CannotWrite, {folder_->pathOf(finalName_), reason(error)});
  }
  folder_->forget(temporaryName_);
}

}  // namespace orvelt
