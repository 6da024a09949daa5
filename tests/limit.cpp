// Each test's clock starts as the test does, so that its waits end by its
// own limit, whatever ran before it in the same process (tests/harness.hpp).
#include "harness.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

class Clock : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo &test) override
    {
        harness::begin_test(std::string(test.test_suite_name()) + "." + test.name());
    }
    void OnTestEnd(const testing::TestInfo &) override { harness::end_test(); }
};

const bool clocked = (testing::UnitTest::GetInstance()->listeners().Append(new Clock), true);

} // namespace
