#include "app/overlapping_paths.h"

#include <sys/stat.h>

#include <filesystem>
#include <optional>
#include <tuple>

#include "platform/output/dump_folder.h"
#include "platform/user_message.h"

namespace orvelt {

namespace {

namespace fs = std::filesystem;

// A file or folder as the system knows it: by device and inode where it exists, else by the path
// with every link and dot resolved.
struct Identity {
  bool exists = false;
  dev_t device = 0;
  ino_t inode = 0;
  std::string resolved;
  bool operator==(const Identity& o) const {
    return exists == o.exists && (exists ? device == o.device && inode == o.inode : resolved == o.resolved);
  }
};

Identity identityOf(const fs::path& path) {
  Identity id;
  struct stat info {};
  if (::stat(path.c_str(), &info) == 0) {
    id.exists = true;
    id.device = info.st_dev;
    id.inode = info.st_ino;
  }
  std::error_code ignored;
  id.resolved = fs::weakly_canonical(fs::absolute(path, ignored), ignored).string();
  return id;
}

// Where a use lies: the file itself, and the folder and name it has there (links followed).
struct Place {
  const PathUse* use = nullptr;
  std::optional<Identity> file;  // nothing: a trace that is no regular file, which overlaps nothing
  Identity folder;
  std::string name;
};

Place placeOf(const PathUse& use) {
  Place place;
  place.use = &use;
  std::error_code ignored;
  const fs::path resolved = fs::weakly_canonical(fs::absolute(use.path, ignored), ignored);
  struct stat info {};
  const bool exists = ::stat(use.path.c_str(), &info) == 0;
  if (use.role == PathRole::DumpFolder || !exists || S_ISREG(info.st_mode) || S_ISDIR(info.st_mode))
    place.file = identityOf(use.path);
  place.folder = identityOf(resolved.parent_path());
  place.name = resolved.filename().string();
  return place;
}

bool overlap(const Place& a, const Place& b) {
  if (a.use->role == PathRole::Input && b.use->role == PathRole::Input) return false;  // both only read
  if (!a.file || !b.file) return false;
  if (*a.file == *b.file) return true;
  // A file at a name the dump writes or removes, in the dump folder.
  const auto inDump = [](const Place& folder, const Place& file) {
    return folder.use->role == PathRole::DumpFolder && file.folder == *folder.file &&
           (DumpFolder::isDumpName(file.name) || DumpFolder::isTemporaryName(file.name));
  };
  return inDump(a, b) || inDump(b, a);
}

}  // namespace

std::vector<PathUse> pathsOf(const Options& o) {
  std::vector<PathUse> uses;
  const auto add = [&uses](const char* option, const std::optional<std::string>& path, PathRole role) {
    if (path && !path->empty()) uses.push_back({option, *path, role});
  };
  add("--dump", o.dumpDirectory, PathRole::DumpFolder);
  add("--worksheet", o.worksheet, PathRole::Output);
  add("--answers", o.answers, PathRole::Output);
  add("--sheet-drawing", o.sheetDrawing, PathRole::Output);
  add("--trace", o.traceFile, PathRole::Output);
  add("--keys-file", o.keysFile, PathRole::Input);
  add("--lesson", o.lessonPlan, PathRole::Input);
  return uses;
}

void refuseOverlappingPaths(const std::vector<PathUse>& uses) {
  std::vector<Place> places;
  for (const PathUse& use : uses) places.push_back(placeOf(use));
  for (std::size_t i = 0; i < places.size(); ++i)
    for (std::size_t j = i + 1; j < places.size(); ++j)
      if (overlap(places[i], places[j]))
        throw UsageError(MessageId::PathsOverlap, {uses[i].option, uses[i].path, uses[j].option, uses[j].path});
}

}  // namespace orvelt
