// Input that cannot be read and output that cannot be written: a read that
// fails ends the input there, the dialogue goes on to its end, and the exit
// status is 1; a write that fails gives 1 as well. Nothing is written to
// standard error and nothing aborts. The failures are made on purpose, one
// system call at a time, by strace.
#include "harness.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using harness::Fault;
using harness::Input;
using harness::run_failing;

struct Reading {
    const char *path;
    // A dialogue's answers, cut inside the last one: on a pipe kept open
    // the first read takes it all and a second would wait for the rest.
    const char *input;
    const char *nothing_read; // the dialogue when the first read fails
    const char *input_read;   // the dialogue when the second read fails
};

const Reading readers[] = {
    {GREETNAME, "An", "What is your name: Hello: \n", "What is your name: Hello: An\n"},
    {GREETFUNC, "An", "What is your name: Hello: \n", "What is your name: Hello: An\n"},
    {FULLNAME, "Petrov Iv", "Your surname: \nYour name: \nYour patronymic name: \n  \n",
     "Your surname: \nYour name: \nYour patronymic name: \nPetrov Iv \n"},
    {SUMFRONT, "2\n1", "a = b = summa: 0\n", "a = b = summa: 3\n"},
    {SUMBACK, "2\n1", "a = b = summa: 0\n", "a = b = summa: 3\n"},
};

struct ReadCase {
    std::string name;
    const Reading *reader;
    Input in;
    Fault fault;
};

std::vector<ReadCase> read_cases()
{
    std::vector<ReadCase> all;
    for (const Reading &r : readers)
        for (auto [in, where] : {std::pair{Input::pipe, "pipe"}, {Input::file, "file"}})
            for (int read = 1; read <= 2; read++)
                for (auto [error, last, how] : {std::tuple{"EIO", read, "eio"},
                                                {"EAGAIN", read, "eagain"},
                                                {"EAGAIN", read + 1, "eagain_twice"}})
                    all.push_back({harness::name_of(r.path) + "_" + where + "_" + how + "_at_read_" +
                                       std::to_string(read),
                                   &r, in, Fault{"read", error, read, last}});
    return all;
}

void PrintTo(const ReadCase &c, std::ostream *os)
{
    *os << c.name;
}

class FailingRead : public testing::TestWithParam<ReadCase> {};

// A later read would wait on the pipe, so a program that reads again after
// the failure runs out of time.
TEST_P(FailingRead, EndsTheInputThere)
{
    const ReadCase &c = GetParam();
    auto r = run_failing(c.reader->path, c.reader->input, c.in, c.fault);
    EXPECT_EQ(harness::ending(r), "exit 1");
    EXPECT_EQ(r.out, c.fault.first == 1 ? c.reader->nothing_read : c.reader->input_read);
    EXPECT_EQ(r.err, "");
}

INSTANTIATE_TEST_SUITE_P(Readers, FailingRead, testing::ValuesIn(read_cases()),
                         [](const auto &info) { return info.param.name; });

class FailingInput : public testing::TestWithParam<Reading> {};

TEST_P(FailingInput, DirectoryIsNoInput)
{
    auto r = run_failing(GetParam().path, "", Input::directory);
    EXPECT_EQ(harness::ending(r), "exit 1");
    EXPECT_EQ(r.out, GetParam().nothing_read);
    EXPECT_EQ(r.err, "");
}

TEST_P(FailingInput, ClosedInputIsNoInput)
{
    auto r = run_failing(GetParam().path, "", Input::closed);
    EXPECT_EQ(harness::ending(r), "exit 1");
    EXPECT_EQ(r.out, GetParam().nothing_read);
    EXPECT_EQ(r.err, "");
}

// The kernel restarts a read that a signal interrupts unless a handler runs,
// and the programs install none; a read that fails with EINTR all the same
// is tried again by libstdc++, while C's stdio, which libc++ reads through,
// takes it for an error.
TEST_P(FailingInput, InterruptedReadIsTriedAgain)
{
#ifdef _LIBCPP_VERSION
    GTEST_SKIP() << "libc++ reads through C's stdio, which does not retry";
#endif
    for (int read = 1; read <= 2; read++) {
        auto r = run_failing(GetParam().path, GetParam().input, Input::file, {"read", "EINTR", read, read});
        EXPECT_EQ(r.out, GetParam().input_read) << "read " << read;
        EXPECT_EQ(r.err, "");
        // The sums' input lacks its second number's end, not the number.
        EXPECT_EQ(harness::ending(r), "exit 0") << "read " << read;
    }
}

INSTANTIATE_TEST_SUITE_P(Readers, FailingInput, testing::ValuesIn(readers),
                         [](const auto &info) { return harness::name_of(info.param.path); });

struct Writing {
    const char *path;
    const char *input;  // a typical dialogue's answers
    const char *output; // its whole output
    int writes;         // the writes it is made in: one per flush
};

const Writing writers[] = {
    {HELLOTEXT, "", "Hello C++\n", 1},
    {GREETNAME, "Ann\n", "What is your name: Hello: Ann\n", 2},
    {GREETFUNC, "Ann\n", "What is your name: Hello: Ann\n", 2},
    {COUNTTEN, "", "0\n1\n2\n3\n4\n5\n6\n7\n8\n9\n", 10},
    {FULLNAME, "Petrov Ivan Sergeevich\n",
     "Your surname: \nYour name: \nYour patronymic name: \nPetrov Ivan Sergeevich\n", 4},
    {SUMFRONT, "2 3\n", "a = b = summa: 5\n", 3},
    {SUMBACK, "2 3\n", "a = b = summa: 5\n", 3},
    {STACKFLIP, "", "ovaT si eman yM\n", 1},
};

struct WriteCase {
    std::string name;
    const Writing *writer;
    Fault fault;
};

std::vector<WriteCase> write_cases()
{
    std::vector<WriteCase> all;
    for (const Writing &w : writers)
        for (int write = 1; write <= w.writes; write++)
            for (auto [error, how] : {std::pair{"EIO", "eio"}, {"EAGAIN", "eagain"}})
                all.push_back({harness::name_of(w.path) + "_" + how + "_at_write_" + std::to_string(write), &w,
                               Fault{"write", error, write, write}});
    return all;
}

void PrintTo(const WriteCase &c, std::ostream *os)
{
    *os << c.name;
}

class FailingWrite : public testing::TestWithParam<WriteCase> {};

// What was written before the failure stays written; nothing after it is.
TEST_P(FailingWrite, IsAFailure)
{
    const WriteCase &c = GetParam();
    auto r = run_failing(c.writer->path, c.writer->input, Input::file, c.fault);
    EXPECT_EQ(harness::ending(r), "exit 1");
    EXPECT_LT(r.out.size(), std::string(c.writer->output).size());
    EXPECT_EQ(r.out, std::string(c.writer->output).substr(0, r.out.size()));
    EXPECT_EQ(r.err, "");
}

INSTANTIATE_TEST_SUITE_P(All, FailingWrite, testing::ValuesIn(write_cases()),
                         [](const auto &info) { return info.param.name; });

} // namespace
