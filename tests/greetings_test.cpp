// The greeting programs: hellotext, and greetname with its twins, whose
// dialogues are the same byte for byte.
#include "cut.hpp"
#include "drivers.hpp"

#include <string>
#include <tuple>
#include <vector>

namespace dialogues {
namespace {

using harness::Output;

const Program &hellotext = program("hellotext");
const std::vector<const Program *> greeters = with_twins("greetname");

const std::vector<Dialogue> hellotext_runs = {
    {"hellotext_writes_its_line", &hellotext, "", ""},
    {"hellotext_file_holds_exactly_the_line", &hellotext, "", "", 0, Output::file},
    {"hellotext_input_changes_nothing", &hellotext, "Ann\nsome more text\n", ""},
};

INSTANTIATE_TEST_SUITE_P(Hellotext, Runs, testing::ValuesIn(hellotext_runs), by_name);

// A name answered, and the word greeted.
struct Case {
    const char *name;
    std::string input;
    std::string greeted;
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
    {"control_bytes_are_no_white_space", "\x01\x08\x0E\x1F" "Ann\n", "\x01\x08\x0E\x1F" "Ann"},
    {"end_of_input_ends_word", "Ann", "Ann"},
    // A NUL byte is read with the word, and the greeting ends at it.
    {"nul_ends_what_is_greeted", std::string("An\0na Lee\n", 10), "An"},
    {"nineteen_bytes_fit", "Bartholomew_Jackson\n", "Bartholomew_Jackson"},
    {"overlong_cut_to_nineteen", "Bartholomew_Jacksonville\n", "Bartholomew_Jackson"},
    {"overlong_megabyte_word", std::string(1 << 20, 'x'), std::string(19, 'x')},
    // libstdc++ reads 8191 bytes at a time: the rest of the word begins at the
    // last byte of the first read.
    {"rest_of_word_from_last_byte_of_read", std::string(8171, ' ') + a(40) + "\n", a(19)},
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

// Windows reads its standard input in text mode, where a Ctrl-Z byte ends it;
// elsewhere it is a byte like any other.
const Case control_z = {"control_z_ends_input_on_windows_only", "Ann\x1a" "Lee\n",
                        harness::windows ? "Ann" : "Ann\x1a" "Lee"};

// Every row is for each twin, named after it.

std::vector<Dialogue> greeting_runs()
{
    std::vector<Dialogue> all;
    for (const Program *p : greeters) {
        for (const Case &c : cases)
            all.push_back({p->name + "_" + c.name, p, c.input, c.greeted});
        all.push_back({p->name + "_" + control_z.name, p, control_z.input, control_z.greeted});
        for (const Straddle &s : straddles) {
            std::string before = a(19 - s.before);
            all.push_back({p->name + "_cut_" + s.name, p, before + s.bytes + " Lee\n", before + s.kept});
        }
    }
    return all;
}

std::vector<Typed> greeting_prompts()
{
    std::vector<Typed> all;
    for (const Program *p : greeters)
        // The rest of the line is not waited for.
        all.push_back({p->name + "_first_word_of_line", p, {"Ann Lee\n"}, "Ann"});
    return all;
}

std::vector<Typed> greeting_screens()
{
    std::vector<Typed> all;
    for (const Program *p : greeters) {
        all.push_back({p->name + "_typed_answer", p, {"Ann\n"}, "Ann"});
        all.push_back({p->name + "_typed_answer_after_white_space", p, {"  Ann\n"}, "Ann"});
        // The first key hands over the word typed so far, the second ends the input.
        all.push_back({p->name + "_end_of_input_inside_word", p, {std::string("Ann") + end_of_file + end_of_file}, "Ann"});
        all.push_back({p->name + "_end_of_input_at_prompt", p, {std::string(1, end_of_file)}, ""});
    }
    return all;
}

// A word is taken whole, and the rest of its line left.
std::vector<Leftover> greeting_leftovers()
{
    std::vector<Leftover> all;
    for (const Program *p : greeters)
        for (const auto &[name, input, unread] :
             {std::tuple{"typical", "Ann\n", "\n"},
              {"extra_words", "Ann Lee\nrest of the file\n", " Lee\nrest of the file\n"},
              {"overlong_word", "Bartholomew_Jacksonville Lee\n", " Lee\n"},
              // Control bytes and those above 0x7F are no white space, and go
              // with the rest of the word.
              {"overlong_word_of_other_bytes", "Bartholomew_Jackson\x01\xC3\xA9\x7F" "a Lee\n", " Lee\n"},
              {"one_letter_word", "A Lee\n", " Lee\n"},
              {"end_of_input", "  Ann", ""}})
            all.push_back({p->name + "_" + name, p, input, unread});
    // The word goes on past a NUL byte.
    for (const Program *p : greeters)
        all.push_back({p->name + "_word_holding_nul", p, std::string("An\0na Lee\n", 10), " Lee\n"});
    return all;
}

std::vector<ReadFailure> greeting_read_failures()
{
    std::vector<ReadFailure> all;
    for (const Program *p : greeters)
        all.push_back({p->name, p, "An", "", "An"});
    return all;
}

INSTANTIATE_TEST_SUITE_P(Greetings, Runs, testing::ValuesIn(greeting_runs()), by_name);
INSTANTIATE_TEST_SUITE_P(Greetings, Prompts, testing::ValuesIn(greeting_prompts()), by_name);
INSTANTIATE_TEST_SUITE_P(Greetings, OnTerminal, testing::ValuesIn(greeting_screens()), by_name);
INSTANTIATE_TEST_SUITE_P(Greetings, UnreadInput, testing::ValuesIn(greeting_leftovers()), by_name);
INSTANTIATE_TEST_SUITE_P(Greetings, FailingRead, testing::ValuesIn(read_failures(greeting_read_failures())), by_name);
INSTANTIATE_TEST_SUITE_P(Greetings, FailingInput, testing::ValuesIn(greeting_read_failures()), by_name);

} // namespace
} // namespace dialogues
