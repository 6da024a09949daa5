// The benchmark's floors, where the build makes them (DIALOGUES_BENCH): each
// takes its words from the table of the dialogues, and writes what its
// program writes for the typical dialogue, so that bench/run measures each
// program against its like. bench/run checks their read and write calls too.
#include "behaviours.hpp"

#include <vector>

namespace dialogues {
namespace {

class Floor : public testing::TestWithParam<Program> {};

std::vector<Program> floored()
{
    std::vector<Program> some;
    if (std::string(DIALOGUES_FLOORS_DIR).empty())
        return some;
    for (Program p : programs()) {
        p.path = DIALOGUES_FLOORS_DIR "/" + p.name;
        some.push_back(p);
    }
    return some;
}

TEST_P(Floor, WritesWhatItsProgramWrites)
{
    const Program &floor = GetParam();
    auto r = harness::run(floor.path, {.input = floor.answer, .out = harness::Output::file});
    EXPECT_EQ(r.out, floor.output()) << "bench/floor/" << (floor.twin.empty() ? floor.name : floor.twin) << ".c";
    EXPECT_EQ(harness::ending(r), "exit 0") << harness::told(r);
}

GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(Floor);
INSTANTIATE_TEST_SUITE_P(Bench, Floor, testing::ValuesIn(floored()), by_name);

} // namespace
} // namespace dialogues
