// The Dutch edition walked through a lesson plan with Next shows what the lesson typed shows.
#include <gtest/gtest.h>

#include "support/lesson_plan_checks.h"

namespace orvelt::testing {
namespace {

class PlanWalkedWithNextNl : public ::testing::TestWithParam<PlanCase> {};

TEST_P(PlanWalkedWithNextNl, ShowsWhatTheLessonTypedByHandShows) { CheckPlanWalkedWithNext(GetParam()); }

INSTANTIATE_TEST_SUITE_P(EveryItem, PlanWalkedWithNextNl, ::testing::ValuesIn(PlanCases()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace orvelt::testing
