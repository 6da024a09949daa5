// What every program shares: arguments are ignored, and an output that cannot
// be written gives exit status 1 without a word on standard error. What the
// five programs that read share: an output that goes away after the first
// prompt, the end of input typed inside a word, and the input they leave in
// a file for whoever reads it next.
#include "harness.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using harness::Output;
using harness::run;
using harness::Session;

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
    EXPECT_EQ(s.output(), harness::text(GetParam().output));
    EXPECT_EQ(s.errors(), "");
    EXPECT_EQ(s.status(), 0);
}

INSTANTIATE_TEST_SUITE_P(All, NonReader, testing::ValuesIn(non_readers),
                         [](const auto &info) { return harness::name_of(info.param.path); });

const struct Reading {
    const char *path;
    const char *prompt;  // the first prompt
    const char *answers; // every answer the dialogue asks for
    const char *word;    // a first answer, typed without its Enter
    const char *screen;  // the terminal after that word and two end-of-file keys
    int status;          // the status then
} readers[] = {
    {GREETNAME, "What is your name: ", "Ann\n", "Ann", "What is your name: AnnHello: Ann\r\n", 0},
    {GREETFUNC, "What is your name: ", "Ann\n", "Ann", "What is your name: AnnHello: Ann\r\n", 0},
    {FULLNAME, "Your surname: ", "Petrov Ivan Sergeevich\n", "Petrov",
     "Your surname: Petrov\r\nYour name: \r\nYour patronymic name: \r\nPetrov  \r\n", 0},
    {SUMFRONT, "a = ", "2 3\n", "12", "a = 12b = summa: 12\r\n", 1},
    {SUMBACK, "a = ", "2 3\n", "12", "a = 12b = summa: 12\r\n", 1},
};

void PrintTo(const Reading &p, std::ostream *os)
{
    *os << p.path;
}

class Reader : public testing::TestWithParam<Reading> {};

// Only the writes after the answers can fail here, not the first one.
TEST_P(Reader, OutputGoneAfterPromptIsAFailure)
{
    Session s(GetParam().path, Session::Kind::pipes, true);
    ASSERT_TRUE(s.wait_for(GetParam().prompt));
    s.close_output();
    s.send(GetParam().answers);
    ASSERT_TRUE(s.ended()) << "still running after its answers";
    EXPECT_EQ(s.errors(), "");
    EXPECT_EQ(s.status(), 1);
}

TEST_P(Reader, EndOfInputTypedInsideWordOnTerminal)
{
    Session s(GetParam().path, Session::Kind::terminal);
    ASSERT_TRUE(s.wait_for(GetParam().prompt));
    s.send(GetParam().word);
    s.close_input(); // hands over the word typed so far
    s.close_input(); // the end of input
    ASSERT_TRUE(s.ended()) << "waited after the end of input";
    EXPECT_EQ(s.output(), GetParam().screen);
    EXPECT_EQ(s.status(), GetParam().status);
}

INSTANTIATE_TEST_SUITE_P(All, Reader, testing::ValuesIn(readers),
                         [](const auto &info) { return harness::name_of(info.param.path); });

// What is left of a file on standard input, as `{ program; cat; } < file`
// shows it: a word is taken whole, a number up to what stops it.
struct Leftover {
    std::string name;
    std::string input;
    std::string unread;
    int status = 0;
};

const std::vector<Leftover> word_leftovers = {
    {"typical", "Ann\n", "\n"},
    {"extra_words", "Ann Lee\nrest of the file\n", " Lee\nrest of the file\n"},
    {"overlong_word", "Bartholomew_Jacksonville Lee\n", " Lee\n"},
    {"one_letter_word", "A Lee\n", " Lee\n"},
    {"end_of_input", "  Ann", ""},
};

const std::vector<Leftover> fullname_leftovers = {
    {"typical", "Petrov\nIvan\nSergeevich\n", "\n"},
    {"extra_words", "Petrov Ivan Sergeevich Lee\nrest of the file\n", " Lee\nrest of the file\n"},
    {"overlong_word", "Petrov Ivan Abcdefghijklmnopqrstuvwxyz\tLee\n", "\tLee\n"},
    {"end_of_input", "Petrov Ivan", ""},
};

const std::vector<Leftover> number_leftovers = {
    {"typical", "2\n3\n", "\n"},
    {"extra_words", "2 3 Lee\nrest of the file\n", " Lee\nrest of the file\n"},
    {"letters_after_number", "12abc\n", "abc\n", 1},
    {"letters_after_one_digit", "5x Lee\n", "x Lee\n", 1},
    {"zero_then_nine", "09 Lee\n", " Lee\n"},
    {"hex_prefix_without_digit", "2 0xg\n", "g\n", 1},
    {"lone_sign", "2 -Lee\n", "Lee\n", 1},
    {"first_number_missing", "Lee 3\n", "Lee 3\n", 1},
    {"end_of_input", "2 3", "", 0},
};

struct LeftoverCase {
    const char *path;
    Leftover leftover;
};

std::vector<LeftoverCase> leftover_cases()
{
    std::vector<LeftoverCase> all;
    for (const auto &[paths, rows] : {std::pair{std::vector{GREETNAME, GREETFUNC}, word_leftovers},
                                      {std::vector{FULLNAME}, fullname_leftovers},
                                      {std::vector{SUMFRONT, SUMBACK}, number_leftovers}})
        for (const char *path : paths)
            for (const Leftover &row : rows)
                all.push_back({path, row});
    return all;
}

void PrintTo(const LeftoverCase &c, std::ostream *os)
{
    *os << c.path << " " << c.leftover.name;
}

class UnreadInput : public testing::TestWithParam<LeftoverCase> {};

TEST_P(UnreadInput, StaysInTheFileForTheNextReader)
{
    auto r = run(GetParam().path, GetParam().leftover.input);
    EXPECT_EQ(r.unread, GetParam().leftover.unread);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.status, GetParam().leftover.status);
}

INSTANTIATE_TEST_SUITE_P(Readers, UnreadInput, testing::ValuesIn(leftover_cases()),
                         [](const auto &info) {
                             return harness::name_of(info.param.path) + "_" + info.param.leftover.name;
                         });

} // namespace
