// The tests of each behaviour, parameterised, each run over tables of
// cases that the programs' own files give (INSTANTIATE_TEST_SUITE_P there):
// the rows say what is typed and what comes out, the tests how it is typed
// and looked at (behaviours_test.cpp).
#pragma once

#include "harness.hpp"
#include "programs.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace dialogues {

// A run with all of its input in a file: the whole output, when the last
// line shows result, and the exit status.
struct Dialogue {
    std::string name;
    const Program *program;
    std::string input;
    std::string result;
    int status = 0;
    harness::Output out = harness::Output::pipe;
};

// The end-of-file key, among what is typed.
inline constexpr char end_of_file = '\x04';

// Answers typed one prompt at a time: keys[i] at the i-th prompt, where
// end_of_file stands for that key; the prompts after the last keys come
// without waiting for any.
struct Typed {
    std::string name;
    const Program *program;
    std::vector<std::string> keys;
    std::string result;
    int status = 0;
};

// What is left of a file on standard input for its next reader, as
// `{ program; cat; } < file` shows it.
struct Leftover {
    std::string name;
    const Program *program;
    std::string input;
    std::string unread;
    int status = 0;
};

// A dialogue's answers cut inside the last one: on a pipe kept open the first
// read takes them all, and a second would wait for the rest.
struct ReadFailure {
    std::string name;
    const Program *program;
    std::string input;
    std::string nothing_read; // the last line's result when the first read fails
    std::string input_read;   // and when the second one does
};

// A run with one call or a few failing on purpose.
struct Failing {
    std::string name;
    const Program *program;
    harness::Fault fault;
    harness::Input in = harness::Input::file;
    ReadFailure read = {}; // for a failing read, its dialogue
};

// Each read of a dialogue failing, with EIO or EAGAIN once or twice, on a
// pipe and in a file.
std::vector<Failing> read_failures(const std::vector<ReadFailure> &rows);
// Each write of every program's typical dialogue failing, with EIO or EAGAIN.
std::vector<Failing> write_failures();
// The programs that read, or with false those that do not.
std::vector<Program> programs_that_read(bool reads = true);

// What the program wrote of its typical dialogue, where that is not what
// its row in the table says, or nothing; run once in a process.
const std::string *words_differ(const Program &p);
// A program whose words are not its row's is named once, by
// All/TheTable.HoldsTheWordsItWrites/NAME; its other tests skip themselves.
#define DIALOGUES_SKIP_IF_WORDS_DIFFER(p)                                                                     \
    if (words_differ(p))                                                                                     \
    GTEST_SKIP() << (p).name << " writes other words than its row in tests/programs.cpp, which "            \
                 << "All/TheTable.HoldsTheWordsItWrites/" << (p).name << " names"

class Runs : public testing::TestWithParam<Dialogue> {};
class AnswersOnOneLine : public testing::TestWithParam<Dialogue> {};
class Prompts : public testing::TestWithParam<Typed> {};
class OnTerminal : public testing::TestWithParam<Typed> {};
class UnreadInput : public testing::TestWithParam<Leftover> {};
class FailingRead : public testing::TestWithParam<Failing> {};
class FailingWrite : public testing::TestWithParam<Failing> {};
class FailingInput : public testing::TestWithParam<ReadFailure> {};
class EveryProgram : public testing::TestWithParam<Program> {};
class NonReader : public testing::TestWithParam<Program> {};
class Reader : public testing::TestWithParam<Program> {};

} // namespace dialogues
