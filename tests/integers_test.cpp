// The integer programs: countten, and sumfront with its twins, which add two
// 16-bit integers typed in decimal, hexadecimal or octal.
#include "behaviours.hpp"

#include <string>
#include <tuple>
#include <vector>

namespace dialogues {
namespace {

const Program &countten = program("countten");
const std::vector<const Program *> adders = with_twins("sumfront");

const std::vector<Dialogue> countten_runs = {
    {"countten_writes_zero_to_nine", &countten, "5\n", ""},
};

INSTANTIATE_TEST_SUITE_P(Countten, Runs, testing::ValuesIn(countten_runs), by_name);

struct Case {
    std::string name;
    std::string input;
    std::string sum; // the sum the last line shows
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
    // 11 * 10^15 is 32768 modulo 65536: the 16th digit from the end counts.
    {"seventeen_digits", "11000000000000000\n0\n", "-32768"},
    {"long_decimal", lots + "\n0\n", "-1"},
    {"long_negative_decimal", "-" + lots + "\n0\n", "1"},
    {"long_hex", "0x" + std::string(1 << 20, 'f') + "\n0\n", "-1"},
    {"long_octal", "0" + std::string(1 << 20, '7') + "\n0\n", "-1"},
    {"long_white_space", std::string(1 << 20, ' ') + "2" + std::string(1 << 20, '\n') + "3\n", "5"},
    // libstdc++ reads 8191 bytes at a time: the white space before the second
    // number begins at the last byte of the first read.
    {"white_space_from_last_byte_of_read", std::string(8190, '0') + std::string(11, ' ') + "2\n" + std::string(9000, 'x'), "2"},
    // An operand that no read stored into is 0, and the status says so.
    {"letters_after_number", "12abc\n", "12", 1},
    {"no_number", "abc\n5\n", "0", 1},
    {"empty_input", "", "0", 1},
    {"only_white_space", " \n\t\n", "0", 1},
    {"control_byte_is_no_white_space", "\x08" "2\n3\n", "0", 1},
    {"control_byte_ends_number", "2\x0E" "3\n", "2", 1},
    {"input_ends_after_first", "7\n", "7", 1},
    {"space_after_sign", "- 5\n3\n", "0", 1},
    {"lone_sign_at_end", "5\n-", "5", 1},
    {"double_sign", "--5\n3\n", "0", 1},
    {"hex_without_digits", "0xg\n5\n", "0", 1},
    {"hex_prefix_at_end", "5\n0x", "5", 1},
};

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


// Every row is for each twin, named after it.

std::vector<Dialogue> sum_runs()
{
    std::vector<Dialogue> all;
    for (const Program *p : adders) {
        for (const Case &c : cases)
            all.push_back({p->name + "_" + c.name, p, c.input, c.sum, c.status});
        for (const auto &n : notations)
            for (std::size_t i = 0; i < n.forms.size(); i++)
                all.push_back({p->name + "_" + n.name + "_form" + std::to_string(i), p, n.forms[i] + " 0\n", n.sum});
    }
    return all;
}

// Both numbers come from the first line, so the second prompt must not wait.
std::vector<Dialogue> sum_one_line()
{
    std::vector<Dialogue> all;
    for (const Program *p : adders) {
        all.push_back({p->name + "_zero_then_nine", p, "09\n", "9"});
        all.push_back({p->name + "_two_numbers", p, "12 34\n", "46"});
    }
    return all;
}

std::vector<Typed> sum_prompts()
{
    std::vector<Typed> all;
    for (const Program *p : adders)
        all.push_back({p->name + "_each_its_own", p, {"2\n", "3\n"}, "5"});
    return all;
}

std::vector<Typed> sum_screens()
{
    const std::string eof(1, end_of_file);
    std::vector<Typed> all;
    for (const Program *p : adders) {
        all.push_back({p->name + "_typed_answers", p, {"2\n", "3\n"}, "5"});
        all.push_back({p->name + "_typed_after_white_space", p, {" 2\n", "\t3\n"}, "5"});
        // The first key hands over the number typed so far, the second ends
        // the input; the second number is missing.
        all.push_back({p->name + "_end_of_input_inside_number", p, {"12" + eof + eof}, "12", 1});
        all.push_back({p->name + "_end_of_input_at_first_prompt", p, {eof}, "0", 1});
        all.push_back({p->name + "_end_of_input_at_second_prompt", p, {"2\n", eof}, "2", 1});
    }
    return all;
}

// A number is taken up to what stops it.
std::vector<Leftover> sum_leftovers()
{
    std::vector<Leftover> all;
    for (const Program *p : adders)
        for (const auto &[name, input, unread, status] :
             {std::tuple{"typical", "2\n3\n", "\n", 0},
              {"extra_words", "2 3 Lee\nrest of the file\n", " Lee\nrest of the file\n", 0},
              {"letters_after_number", "12abc\n", "abc\n", 1},
              {"letters_after_one_digit", "5x Lee\n", "x Lee\n", 1},
              {"zero_then_nine", "09 Lee\n", " Lee\n", 0},
              {"hex_prefix_without_digit", "2 0xg\n", "g\n", 1},
              {"lone_sign", "2 -Lee\n", "Lee\n", 1},
              {"first_number_missing", "Lee 3\n", "Lee 3\n", 1},
              {"end_of_input", "2 3", "", 0}})
            all.push_back({p->name + "_" + name, p, input, unread, status});
    return all;
}

std::vector<ReadFailure> sum_read_failures()
{
    std::vector<ReadFailure> all;
    for (const Program *p : adders)
        all.push_back({p->name, p, "2\n1", "0", "3"});
    return all;
}

INSTANTIATE_TEST_SUITE_P(Sums, Runs, testing::ValuesIn(sum_runs()), by_name);
INSTANTIATE_TEST_SUITE_P(Sums, AnswersOnOneLine, testing::ValuesIn(sum_one_line()), by_name);
INSTANTIATE_TEST_SUITE_P(Sums, Prompts, testing::ValuesIn(sum_prompts()), by_name);
INSTANTIATE_TEST_SUITE_P(Sums, OnTerminal, testing::ValuesIn(sum_screens()), by_name);
INSTANTIATE_TEST_SUITE_P(Sums, UnreadInput, testing::ValuesIn(sum_leftovers()), by_name);
INSTANTIATE_TEST_SUITE_P(Sums, FailingRead, testing::ValuesIn(read_failures(sum_read_failures())), by_name);
INSTANTIATE_TEST_SUITE_P(Sums, FailingInput, testing::ValuesIn(sum_read_failures()), by_name);

} // namespace
} // namespace dialogues
