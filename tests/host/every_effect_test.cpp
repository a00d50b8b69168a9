#include <gtest/gtest.h>

#include "tests/support/test_host.h"

namespace ko::test {
namespace {

class every_effect : public testing::TestWithParam<std::string> {};

INSTANTIATE_TEST_SUITE_P(, every_effect, testing::ValuesIn(built_effects()), [](auto row) { return row.param; });

TEST_P(every_effect, plays) {
    const test_host host(GetParam());
    EXPECT_TRUE(all_finite(host.process(stereo_noise(1, 4096))));
}

}  // namespace
}  // namespace ko::test
