// The greeting programs: hellotext, and the twins greetname and greetfunc,
// whose dialogues are the same byte for byte.
#include "harness.hpp"

#include <gtest/gtest.h>

#include <string>
#include <tuple>

namespace {

using namespace std::chrono_literals;

using harness::Output;
using harness::run;
using harness::Session;
using harness::text;

const std::string prompt = "What is your name: ";

struct Case {
    const char *name;
    std::string input;
    std::string greeted; // what follows "Hello: " on the greeting line
};

std::string a(std::size_t count)
{
    return std::string(count, 'a');
}

const Case cases[] = {
    {"typical", "Ann\n", "Ann"},
    {"blanks_before", "   Ann\n", "Ann"},
    {"every_white_space_before", " \t\n\v\f\rAnn\n", "Ann"},
    {"first_word_only", "Ann Lee\n", "Ann"},
    {"tab_ends_word", "Ann\tLee\n", "Ann"},
    {"carriage_return_ends_word", "Ann\r\n", "Ann"},
    {"end_of_input_ends_word", "Ann", "Ann"},
    {"nineteen_bytes_fit", "Bartholomew_Jackson\n", "Bartholomew_Jackson"},
    {"overlong_cut_to_nineteen", "Bartholomew_Jacksonville\n", "Bartholomew_Jackson"},
    {"overlong_megabyte_word", std::string(1 << 20, 'x'), std::string(19, 'x')},
    {"cyrillic_fits", "Анна\n", "Анна"},
    {"cyrillic_nineteen_bytes_fit", "aАлександр\n", "aАлександр"},
    {"cyrillic_ten_letters_cut_to_nine", "Александра\n", "Александр"},
    {"cut_between_characters", "abcdefghijklmnopqЖx\n", "abcdefghijklmnopqЖ"},
    {"cut_inside_three_bytes", "abcdefghijklmnopqr€\n", "abcdefghijklmnopqr"},
    {"cut_inside_four_bytes", "abcdefghijklmnopq😀\n", "abcdefghijklmnopq"},
    {"whole_character_before_cut", "abcdefghijklmnopqЖЖ\n", "abcdefghijklmnopqЖ"},
    {"cut_after_three_of_four_bytes", "abcdefghijklmnop😀\n", "abcdefghijklmnop"},
    {"stray_continuation_bytes", std::string(25, '\x80') + "\n", std::string(19, '\x80')},
    // F8 leads no character, so nothing is split: 1.0.0 left it out.
    {"cut_after_five_byte_lead_and_three", "abcdefghijklmno\xF8\x80\x80\x80\x80\n",
     "abcdefghijklmno\xF8\x80\x80\x80"},
    {"cut_after_five_byte_lead_and_four", "abcdefghijklmn\xF8\x80\x80\x80\x80\x80\n",
     "abcdefghijklmn\xF8\x80\x80\x80\x80"},
    // The cut leaves out only a well-formed character that it splits; these
    // lost a whole character or kept bytes in 1.0.0.
    {"cut_after_whole_character_and_stray_byte", a(17) + "\xC3\xA9\x80\n", a(17) + "\xC3\xA9"},
    {"cut_inside_five_byte_lead_sequence", a(16) + "\xF8\x88\x80\x80\x80\n", a(16) + "\xF8\x88\x80"},
    {"cut_inside_broken_sequence", a(18) + "\xE2\x82\x41\n", a(18) + "\xE2"},
    {"cut_after_byte_leading_nothing", a(18) + "\xC0\x80\n", a(18) + "\xC0"},
    // The ends of each range of lead bytes, and the bytes beside them.
    {"lead_c1_is_none", a(18) + "\xC1\x80\n", a(18) + "\xC1"},
    {"lead_c2_of_two", a(18) + "\xC2\x80\n", a(18)},
    {"lead_df_of_two", a(18) + "\xDF\xBF\n", a(18)},
    {"lead_e0_of_three", a(17) + "\xE0\xA0\x80\n", a(17)},
    {"lead_ef_of_three", a(17) + "\xEF\xBF\xBF\n", a(17)},
    {"lead_f0_of_four", a(16) + "\xF0\x90\x80\x80\n", a(16)},
    {"lead_f4_of_four", a(16) + "\xF4\x8F\xBF\xBF\n", a(16)},
    {"lead_f5_is_none", a(16) + "\xF5\x80\x80\x80\n", a(16) + "\xF5\x80\x80"},
    {"lead_after_cut_ends_sequence", a(18) + "\xE2\x82\xC3\xA9\n", a(18) + "\xE2"},
    {"character_cut_short_by_end_of_input", a(18) + "\xE2\x82", a(18) + "\xE2"},
    {"empty_input", "", ""},
    {"only_white_space", " \t\n \n", ""},
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const Case &c, std::ostream *os)
{
    *os << c.name;
}

class Greeting : public testing::TestWithParam<std::tuple<const char *, Case>> {};

TEST_P(Greeting, Dialogue)
{
    const auto &[program, c] = GetParam();
    auto r = run(program, c.input);
    EXPECT_EQ(r.out, text(prompt + "Hello: " + c.greeted + "\n"));
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.status, 0);
}

INSTANTIATE_TEST_SUITE_P(Greeters, Greeting,
                         testing::Combine(testing::Values(GREETNAME, GREETFUNC),
                                          testing::ValuesIn(cases)),
                         [](const auto &info) {
                             return harness::name_of(std::get<0>(info.param)) + "_" +
                                    std::get<1>(info.param).name;
                         });

class Greeter : public testing::TestWithParam<const char *> {};

TEST_P(Greeter, PromptWaitsForAnswerAndEndsWithoutEndOfInput)
{
    Session s(GetParam());
    ASSERT_TRUE(s.wait_for(prompt));
    EXPECT_FALSE(s.ended(200ms)) << "ended before an answer was typed";
    EXPECT_EQ(s.output(), prompt);
    s.send("Ann Lee\n");
    ASSERT_TRUE(s.ended()) << "still waiting after the word was typed";
    EXPECT_EQ(s.output(), text(prompt + "Hello: Ann\n"));
    EXPECT_EQ(s.errors(), "");
    EXPECT_EQ(s.status(), 0);
}

TEST_P(Greeter, ScreenOnTerminal)
{
    Session s(GetParam(), Session::Kind::terminal);
    ASSERT_TRUE(s.wait_for(prompt));
    s.send("Ann\n");
    ASSERT_TRUE(s.ended());
    EXPECT_EQ(s.output(), "What is your name: Ann\r\nHello: Ann\r\n");
    EXPECT_EQ(s.status(), 0);
}

// Windows reads its standard input in text mode, where a Ctrl-Z byte ends it;
// elsewhere it is a byte like any other.
TEST_P(Greeter, ControlZEndsInputOnWindowsOnly)
{
    auto r = run(GetParam(), "Ann\x1a" "Lee\n");
    EXPECT_EQ(r.out, text(prompt + "Hello: " + (harness::windows ? "Ann" : "Ann\x1a" "Lee") + "\n"));
    EXPECT_EQ(r.status, 0);
}

INSTANTIATE_TEST_SUITE_P(Greeters, Greeter, testing::Values(GREETNAME, GREETFUNC),
                         [](const auto &info) { return harness::name_of(info.param); });

TEST(Hellotext, WritesItsLine)
{
    auto r = run(HELLOTEXT, "");
    EXPECT_EQ(r.out, text("Hello C++\n"));
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.status, 0);
}

TEST(Hellotext, FileHoldsExactlyTheLine)
{
    auto r = run(HELLOTEXT, "", {}, Output::file);
    EXPECT_EQ(r.out, text("Hello C++\n"));
    EXPECT_EQ(r.status, 0);
}

TEST(Hellotext, InputChangesNothing)
{
    auto r = run(HELLOTEXT, "Ann\nsome more text\n");
    EXPECT_EQ(r.out, text("Hello C++\n"));
    EXPECT_EQ(r.status, 0);
}

} // namespace
