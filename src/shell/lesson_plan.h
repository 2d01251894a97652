#pragma once
// A lesson plan: one line an item, its number and the answers its prompts take, for example
//   6 0.6
//   7 0.8 0.5
//   9 0.5 40 1
//   3
// Read and checked whole before the run, so that a teacher learns of a slip before the class.
#include <string_view>
#include <vector>

#include "platform/platform.h"

namespace orvelt {

// The plan's lines, each with the answers in the order its prompts come: item 7's two velocities
// each followed by the 0 that leaves its part, item 9's velocity, length and trail followed by the
// 0 that leaves it. Blank lines and lines that begin with # are skipped. A line that does not fit
// throws a UsageError naming `name`, the line and the column.
std::vector<Platform::PlanLine> parseLessonPlan(std::string_view text, std::string_view name);

}  // namespace orvelt
