// What every program shares: arguments are ignored, and an output that cannot
// be written gives exit status 1 without a word on standard error.
#include "harness.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

using harness::Output;
using harness::run;

struct Program {
    const char *path;
    const char *input; // a typical answer
};

const Program programs[] = {
    {HELLOTEXT, ""},
    {GREETNAME, "Ann\n"},
    {GREETFUNC, "Ann\n"},
    {COUNTTEN, ""},
    {FULLNAME, "Petrov\nIvan\nSergeevich\n"},
    {SUMFRONT, "2\n3\n"},
    {SUMBACK, "2\n3\n"},
    {STACKFLIP, ""},
};

void PrintTo(const Program &p, std::ostream *os)
{
    *os << p.path;
}

class EveryProgram : public testing::TestWithParam<Program> {};

TEST_P(EveryProgram, ArgumentsIgnored)
{
    auto plain = run(GetParam().path, GetParam().input);
    auto with_args = run(GetParam().path, GetParam().input, {"--help", "-x", "Bob", ""});
    EXPECT_EQ(plain.status, 0);
    EXPECT_NE(plain.out, "");
    EXPECT_EQ(with_args.out, plain.out);
    EXPECT_EQ(with_args.err, "");
    EXPECT_EQ(with_args.status, plain.status);
}

TEST_P(EveryProgram, FullDiskIsAFailure)
{
    auto r = run(GetParam().path, GetParam().input, {}, Output::full);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.status, 1);
}

TEST_P(EveryProgram, ClosedOutputIsAFailure)
{
    auto r = run(GetParam().path, GetParam().input, {}, Output::closed);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.status, 1);
}

INSTANTIATE_TEST_SUITE_P(All, EveryProgram, testing::ValuesIn(programs),
                         [](const auto &info) { return harness::name_of(info.param.path); });

// The programs that ask nothing must end without waiting on their input.
const struct NonReading {
    const char *path;
    const char *output;
} non_readers[] = {
    {HELLOTEXT, "Hello C++\n"},
    {COUNTTEN, "0\n1\n2\n3\n4\n5\n6\n7\n8\n9\n"},
    {STACKFLIP, "ovaT si eman yM\n"},
};

void PrintTo(const NonReading &p, std::ostream *os)
{
    *os << p.path;
}

class NonReader : public testing::TestWithParam<NonReading> {};

TEST_P(NonReader, DoesNotWaitForInput)
{
    harness::Session s(GetParam().path);
    ASSERT_TRUE(s.ended()) << "waited with standard input open";
    EXPECT_EQ(s.output(), GetParam().output);
    EXPECT_EQ(s.errors(), "");
    EXPECT_EQ(s.status(), 0);
}

INSTANTIATE_TEST_SUITE_P(All, NonReader, testing::ValuesIn(non_readers),
                         [](const auto &info) { return harness::name_of(info.param.path); });

} // namespace
