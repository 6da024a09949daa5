// The integer programs: countten, and the twins sumfront and sumback, which
// add two 16-bit integers typed in decimal, hexadecimal or octal.
#include "harness.hpp"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace {

using namespace std::chrono_literals;

using harness::run;
using harness::Session;
using harness::text;

struct Case {
    std::string name;
    std::string input;
    std::string sum; // what follows "summa: "
    int status = 0;  // 1 when an operand was not read
};

const std::string lots = std::string(1 << 20, '9'); // 10^n - 1 is -1 modulo 65536

const std::vector<Case> cases = {
    {"plain", "2\n3\n", "5"},
    {"signs_cancel", "-7\n+7\n", "0"},
    {"wrap_up", "30000\n30000\n", "-5536"},
    {"wrap_down", "-32768\n-1\n", "32767"},
    {"largest", "32767\n0\n", "32767"},
    {"smallest", "-32768\n0\n", "-32768"},
    {"read_wraps_40000", "40000\n0\n", "-25536"},
    {"read_wraps_65536", "65536\n0\n", "0"},
    {"read_wraps_minus_40000", "-40000\n0\n", "25536"},
    {"hex", "0x1F\n0\n", "31"},
    {"hex_upper_x_lower_digits", "0X1f\n0\n", "31"},
    {"hex_lower_case_ends", "0xa 0xf\n", "25"},
    {"hex_upper_case_ends", "0XA 0XF\n", "25"},
    {"decimal_stops_at_slash", "12/ 3\n", "12", 1},
    {"hex_stops_at_colon", "0x1:\n", "1", 1},
    {"hex_stops_at_at_sign", "0x1@\n", "1", 1},
    {"hex_stops_at_backquote", "0x1`\n", "1", 1},
    {"hex_stops_at_g", "0xfg\n", "15", 1},
    {"hex_stops_at_upper_g", "0XFG\n", "15", 1},
    {"octal", "017\n0\n", "15"},
    {"negative_hex", "-0x10\n0\n", "-16"},
    {"plus_octal", "+017\n0\n", "15"},
    {"octal_and_hex", "010\n0x10\n", "24"},
    {"zero", "0\n0\n", "0"},
    {"leading_zeros_are_octal", "000017\n0\n", "15"},
    {"zero_then_nine_is_two_numbers", "09\n", "9"},
    {"zero_then_eight_is_two_numbers", "08\n", "8"},
    {"octal_stops_at_eight", "078\n", "15"},
    {"two_on_one_line", "12 34\n", "46"},
    {"white_space_between", " \t\n 12 \v\f\r\n 34", "46"},
    {"end_of_input_ends_number", "2\n3", "5"},
    {"long_decimal", lots + "\n0\n", "-1"},
    {"long_negative_decimal", "-" + lots + "\n0\n", "1"},
    {"long_hex", "0x" + std::string(1 << 20, 'f') + "\n0\n", "-1"},
    {"long_octal", "0" + std::string(1 << 20, '7') + "\n0\n", "-1"},
    {"long_white_space", std::string(1 << 20, ' ') + "2" + std::string(1 << 20, '\n') + "3\n", "5"},
    // An operand that no read stored into is 0, and the status says so.
    {"letters_after_number", "12abc\n", "12", 1},
    {"no_number", "abc\n5\n", "0", 1},
    {"empty_input", "", "0", 1},
    {"only_white_space", " \n\t\n", "0", 1},
    {"input_ends_after_first", "7\n", "7", 1},
    {"space_after_sign", "- 5\n3\n", "0", 1},
    {"lone_sign_at_end", "5\n-", "5", 1},
    {"double_sign", "--5\n3\n", "0", 1},
    {"hex_without_digits", "0xg\n5\n", "0", 1},
    {"hex_prefix_at_end", "5\n0x", "5", 1},
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const Case &c, std::ostream *os)
{
    *os << c.name;
}

// One value in each notation, with and without a sign where it has one.
const struct {
    const char *name;
    const char *sum;
    std::vector<std::string> forms;
} notations[] = {
    {"thirty_one", "31", {"31", "+31", "0x1f", "0X1F", "037", "+037"}},
    {"minus_sixteen", "-16", {"-16", "-0x10", "-020", "65520", "0xfff0", "0177760"}},
    {"minus_one", "-1", {"-1", "65535", "0xffff", "0177777", "-0x1", "-01"}},
    {"smallest", "-32768", {"-32768", "32768", "0x8000", "0100000", "-0x8000", "-0100000"}},
    {"zero", "0", {"0", "-0", "+0", "0x0", "00", "-0x0"}},
};

std::vector<Case> all_cases()
{
    std::vector<Case> all = cases;
    for (const auto &n : notations)
        for (std::size_t i = 0; i < n.forms.size(); i++)
            all.push_back({std::string(n.name) + "_form" + std::to_string(i), n.forms[i] + " 0\n", n.sum});
    return all;
}

class Sum : public testing::TestWithParam<std::tuple<const char *, Case>> {};

TEST_P(Sum, Dialogue)
{
    const auto &[program, c] = GetParam();
    auto r = run(program, c.input);
    EXPECT_EQ(r.out, text("a = b = summa: " + c.sum + "\n"));
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.status, c.status);
}

INSTANTIATE_TEST_SUITE_P(Adders, Sum,
                         testing::Combine(testing::Values(SUMFRONT, SUMBACK),
                                          testing::ValuesIn(all_cases())),
                         [](const auto &info) {
                             return harness::name_of(std::get<0>(info.param)) + "_" + std::get<1>(info.param).name;
                         });

class Adder : public testing::TestWithParam<const char *> {};

TEST_P(Adder, EachPromptWaitsForItsAnswer)
{
    Session s(GetParam());
    ASSERT_TRUE(s.wait_for("a = "));
    EXPECT_FALSE(s.ended(200ms));
    EXPECT_EQ(s.output(), "a = ");
    s.send("2\n");
    ASSERT_TRUE(s.wait_for("b = "));
    EXPECT_FALSE(s.ended(200ms));
    EXPECT_EQ(s.output(), "a = b = ");
    s.send("3\n");
    ASSERT_TRUE(s.ended());
    EXPECT_EQ(s.output(), text("a = b = summa: 5\n"));
    EXPECT_EQ(s.status(), 0);
}

// Both numbers come from the first line, so the second prompt must not wait.
TEST_P(Adder, OneLineAnswersBoth)
{
    for (const auto &[line, result] : {std::pair{"09\n", "9"}, {"12 34\n", "46"}}) {
        Session s(GetParam());
        ASSERT_TRUE(s.wait_for("a = "));
        s.send(line);
        ASSERT_TRUE(s.ended()) << "waited for a second answer after " << line;
        EXPECT_EQ(s.output(), text(std::string("a = b = summa: ") + result + "\n"));
        EXPECT_EQ(s.status(), 0);
    }
}

TEST_P(Adder, ScreenOnTerminal)
{
    Session s(GetParam(), Session::Kind::terminal);
    ASSERT_TRUE(s.wait_for("a = "));
    s.send("2\n");
    ASSERT_TRUE(s.wait_for("b = "));
    s.send("3\n");
    ASSERT_TRUE(s.ended());
    EXPECT_EQ(s.output(), "a = 2\r\nb = 3\r\nsumma: 5\r\n");
    EXPECT_EQ(s.status(), 0);
}

INSTANTIATE_TEST_SUITE_P(Adders, Adder, testing::Values(SUMFRONT, SUMBACK),
                         [](const auto &info) { return harness::name_of(info.param); });

TEST(Countten, WritesZeroToNine)
{
    auto r = run(COUNTTEN, "5\n");
    EXPECT_EQ(r.out, text("0\n1\n2\n3\n4\n5\n6\n7\n8\n9\n"));
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.status, 0);
}

} // namespace
