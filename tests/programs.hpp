// The programs as their users meet them: each one's prompts and fixed
// texts, written here once, and a typical dialogue. Every test takes a
// program's words from here, so that a changed prompt is changed in one place.
// Which programs there are, which of them read and which share a dialogue
// is the list's, in CMakeLists.txt, which the build hands to the suite.
#pragma once

#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace dialogues {

struct Program {
    std::string name;
    // Its prompts as it writes them, in the order it asks; a prompt that
    // starts a line begins with the line end of the line before.
    std::vector<std::string> prompts;
    // What its last line says before the result: all of the line for a
    // program that makes nothing of its input.
    std::string lead;
    std::string answer; // a typical answer to all of its prompts
    std::string result; // what that answer makes of its last line
    int status;         // and the exit status then
    int writes;         // the writes that dialogue is made in: one per flush
    // From the list of the programs:
    std::string path = {}; // the built program, as the test runs it
    bool reads = false;    // whether it asks for anything
    std::string twin = {}; // the program whose dialogue it shares, or empty
    std::size_t keeps = 0; // the most bytes it keeps of a word, where it reads words

    // The whole output of a dialogue whose last line shows result, with
    // "\n" line ends: every prompt, then the last line.
    std::string says(std::string_view result) const;
    // The typical dialogue's whole output.
    std::string output() const { return says(result); }
};

// A program as the list gives it.
struct Listed {
    std::string name;
    std::string path;
    bool reads;
    std::string twin;
    std::size_t keeps;
};

// The list, in its order.
const std::vector<Listed> &listed();
// The table of the dialogues, a row per program, keyed by its name; a twin
// has none of its own, since it shares its twin's.
const std::vector<Program> &table();

// The listed programs, in the list's order, each with its row: those
// without one are missing here, and a test says which they are.
const std::vector<Program> &programs();
const Program &program(std::string_view name);
// The program and every program whose twin it is, in the list's order: the
// programs that one table of cases is for.
std::vector<const Program *> with_twins(std::string_view name);

// The lines of a file of the source tree, by its path there; none where
// there is no such file.
std::vector<std::string> lines_of(const std::string &path);

// A row of any of the tests' tables shows as its name in test listings and
// messages, instead of as its bytes.
template <typename Row>
    requires requires(const Row &row) { std::string(row.name); }
void PrintTo(const Row &row, std::ostream *os)
{
    *os << row.name;
}

// Names the test cases of a table after its rows.
inline constexpr auto by_name = [](const auto &info) { return std::string(info.param.name); };

} // namespace dialogues
