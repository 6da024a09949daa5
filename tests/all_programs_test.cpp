// What every program shares: arguments are ignored, and an output that cannot
// be written, at any of its writes, gives exit status 1 without a word on
// standard error. The programs that ask nothing do not wait on their input;
// those that ask fail when their output goes away after the first prompt.
#include "behaviours.hpp"

namespace dialogues {
namespace {

INSTANTIATE_TEST_SUITE_P(All, EveryProgram, testing::ValuesIn(programs()), by_name);
INSTANTIATE_TEST_SUITE_P(All, NonReader, testing::ValuesIn(programs_that_read(false)), by_name);
INSTANTIATE_TEST_SUITE_P(All, Reader, testing::ValuesIn(programs_that_read()), by_name);
INSTANTIATE_TEST_SUITE_P(All, FailingWrite, testing::ValuesIn(write_failures()), by_name);

} // namespace
} // namespace dialogues
