// The list of the programs and the suite agree: every listed program has its
// row in the table of the dialogues and cases of its own, and every row is a
// listed program's. So a program added to the list alone fails here, by name,
// instead of passing untested.
#include "programs.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <string_view>

namespace dialogues {
namespace {

// The algorithms of std::ranges are not in libc++ 14, so these use the older ones.
const Listed *find_listed(std::string_view name)
{
    auto at = std::find_if(listed().begin(), listed().end(), [&](const Listed &l) { return l.name == name; });
    return at == listed().end() ? nullptr : &*at;
}

const Program *find_row(std::string_view name)
{
    auto at = std::find_if(table().begin(), table().end(), [&](const Program &p) { return p.name == name; });
    return at == table().end() ? nullptr : &*at;
}

TEST(TheList, EveryProgramHasItsRow)
{
    for (const Listed &l : listed()) {
        if (!l.twin.empty()) {
            if (find_row(l.name))
                ADD_FAILURE() << l.name << " has a row of its own in the table of the dialogues "
                              << "(tests/programs.cpp), but its dialogue is its twin's, " << l.twin << "'s";
            continue;
        }
        const Program *row = find_row(l.name);
        if (!row) {
            ADD_FAILURE() << l.name << " has no row in the table of the dialogues (tests/programs.cpp)";
            continue;
        }
        // What the list says of its input, the row's prompts must say too.
        if (row->prompts.empty() == l.reads)
            ADD_FAILURE() << l.name
                          << (l.reads ? " reads, as the list says, but its row (tests/programs.cpp) has no prompt"
                                      : " reads nothing, as the list says, but its row (tests/programs.cpp) has prompts");
    }
}

// Each is there to run, which a suite for programs built elsewhere is told
// where: without it, every other test would fail with the same cause.
TEST(TheList, EveryProgramIsThere)
{
    for (const Listed &l : listed())
        if (access(l.path.c_str(), X_OK) != 0)
            ADD_FAILURE() << l.name << " is not there to run as " << l.path << " (the folder of programs built "
                          << "elsewhere is DIALOGUES_TEST_PROGRAMS_DIR's, in the environment or the build)";
}

TEST(TheList, EveryRowIsAListedProgram)
{
    for (const Program &row : table())
        if (!find_listed(row.name))
            ADD_FAILURE() << "the table of the dialogues (tests/programs.cpp) has a row for " << row.name
                          << ", which the list of the programs (CMakeLists.txt) does not name";
}

// Its own cases in every table that is for it: the whole dialogues that
// every program has (a test suite instantiated as Runs), each case named
// after its program, as tests/mutate finds a program's tests; for a program
// that reads, each of the reader tables; and the tables that the suite makes
// for every program from the list and the table of the dialogues (All/...),
// so that none drops out of one without a word. GoogleTest's registry holds
// every test, whichever of them this run is filtered to.
struct Table {
    std::string suite; // the end of its instantiated suites' names
    std::string what;  // what it is, for the message
    bool readers;      // only for the programs that read
    bool others;       // only for those that do not
};

const Table tables[] = {
    {"/Runs", "the table of whole dialogues (Runs): INSTANTIATE_TEST_SUITE_P(..., Runs, ...)", false, false},
    {"/Prompts", "the table of its prompts (Prompts)", true, false},
    {"/OnTerminal", "the table of its screens on a terminal (OnTerminal)", true, false},
    {"/UnreadInput", "the table of what it leaves unread (UnreadInput)", true, false},
    {"/FailingRead", "the table of its failing reads (FailingRead)", true, false},
    {"/FailingInput", "the table of its failing inputs (FailingInput)", true, false},
    {"All/EveryProgram", "the table of every program (All/EveryProgram), which takes its row", false, false},
    {"All/FailingWrite", "the table of failing writes (All/FailingWrite), which takes its row", false, false},
    {"All/Reader", "the table of the programs that read (All/Reader), which takes its row", true, false},
    {"All/NonReader", "the table of the programs that read nothing (All/NonReader), which takes its row", false, true},
};

// The names of the cases of the suites whose names end so.
std::vector<std::string> cases_of(std::string_view suite_end)
{
    std::vector<std::string> cases;
    const testing::UnitTest &suite = *testing::UnitTest::GetInstance();
    for (int i = 0; i < suite.total_test_suite_count(); i++) {
        const testing::TestSuite &tests = *suite.GetTestSuite(i);
        if (!std::string_view(tests.name()).ends_with(suite_end))
            continue;
        for (int j = 0; j < tests.total_test_count(); j++) {
            std::string_view name = tests.GetTestInfo(j)->name(); // "WholeOutputAndStatus/greetname_typical"
            cases.emplace_back(name.substr(name.find('/') + 1));
        }
    }
    return cases;
}

TEST(TheList, EveryProgramHasCasesInEachOfItsTables)
{
    for (const Table &table : tables) {
        const std::vector<std::string> cases = cases_of(table.suite);
        for (const Listed &l : listed()) {
            if ((table.readers && !l.reads) || (table.others && l.reads))
                continue;
            // A case is the program's whose name begins it, the longest of them
            // where one name begins another.
            bool found = std::any_of(cases.begin(), cases.end(), [&](const std::string &c) {
                if (c != l.name && !c.starts_with(l.name + "_"))
                    return false;
                return std::none_of(listed().begin(), listed().end(), [&](const Listed &other) {
                    return other.name.size() > l.name.size() && (c == other.name || c.starts_with(other.name + "_"));
                });
            });
            if (!found)
                ADD_FAILURE() << l.name << " has no case of its own in " << table.what << ", with a case named "
                              << l.name << " or " << l.name << "_...";
        }
    }
}

} // namespace
} // namespace dialogues
