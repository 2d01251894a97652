// The Dutch edition steered back from every wait of every item, as the English one is.
#include <gtest/gtest.h>

#include <string>

#include "support/steering_checks.h"

namespace orvelt::testing {
namespace {

class BackAtEveryWaitNl : public ::testing::TestWithParam<SteeredRun> {};

TEST_P(BackAtEveryWaitNl, ShowsTheWaitBeforeExactlyAndGoesOnAsBefore) { CheckBackAtEveryWait(GetParam()); }

INSTANTIATE_TEST_SUITE_P(EveryItem, BackAtEveryWaitNl, ::testing::ValuesIn(SteeredRuns()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace orvelt::testing
