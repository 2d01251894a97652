#pragma once
// Paths of one run that overlap: two outputs at one file, an output at a name the dump writes or
// removes, an output at an input. Each would write one file over another (or read what the run
// has just emptied), so the run is refused before it writes anything.
#include <string>
#include <vector>

#include "app/options.h"

namespace orvelt {

enum class PathRole {
  Output,      // a file the run writes (the worksheet, the trace)
  Input,       // a file the run reads (the key script)
  DumpFolder,  // the folder the dump writes its numbered files and trace.txt in
};

struct PathUse {
  std::string option;  // as the user gave it: "--trace"
  std::string path;
  PathRole role;
};

// The paths the options name, one line each.
std::vector<PathUse> pathsOf(const Options& options);

// Throws UsageError (PathsOverlap, naming both) for the first two uses that overlap. Files that
// exist are compared by device and inode, others by their resolved folder and name. A trace that
// is not a regular file (a pipe, a FIFO, a terminal, /dev/stdout on one) overlaps nothing.
void refuseOverlappingPaths(const std::vector<PathUse>& uses);

}  // namespace orvelt
