// The greeting programs: hellotext, and greetname with its twins, whose
// dialogues are the same byte for byte.
#include "cut.hpp"
#include "behaviours.hpp"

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

// The most bytes of a name that are greeted, which every long name below
// is made for.
const std::size_t keeps = program("greetname").keeps;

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
    {"name_at_the_limit_fits", letters(keeps) + "\n", letters(keeps)},
    {"longer_name_cut_at_the_limit", letters(keeps + 5) + "\n", letters(keeps)},
    {"overlong_megabyte_word", std::string(1 << 20, 'x'), std::string(keeps, 'x')},
    // libstdc++ reads 8191 bytes at a time: the rest of the word begins at the
    // last byte of the first read.
    {"rest_of_word_from_last_byte_of_read", std::string(8191 - keeps - 1, ' ') + a(keeps + 21) + "\n", a(keeps)},
    {"cyrillic_fits", "Анна\n", "Анна"},
    {"cyrillic_at_the_limit_fits", a(keeps % 2) + cyrillic(keeps / 2) + "\n", a(keeps % 2) + cyrillic(keeps / 2)},
    {"cyrillic_letter_past_the_limit_left_out", cyrillic(keeps / 2 + 1) + "\n", cyrillic(keeps / 2)},
    {"cut_between_characters", letters(keeps - 2) + "Жx\n", letters(keeps - 2) + "Ж"},
    {"cut_inside_three_bytes", letters(keeps - 1) + "€\n", letters(keeps - 1)},
    {"cut_inside_four_bytes", letters(keeps - 2) + "😀\n", letters(keeps - 2)},
    {"whole_character_before_cut", letters(keeps - 2) + "ЖЖ\n", letters(keeps - 2) + "Ж"},
    {"cut_after_three_of_four_bytes", letters(keeps - 3) + "😀\n", letters(keeps - 3)},
    {"stray_continuation_bytes", std::string(keeps + 6, '\x80') + "\n", std::string(keeps, '\x80')},
    // F8 leads no character, so nothing is split: 1.0.0 left it out.
    {"cut_after_five_byte_lead_and_three", letters(keeps - 4) + "\xF8\x80\x80\x80\x80\n",
     letters(keeps - 4) + "\xF8\x80\x80\x80"},
    {"cut_after_five_byte_lead_and_four", letters(keeps - 5) + "\xF8\x80\x80\x80\x80\x80\n",
     letters(keeps - 5) + "\xF8\x80\x80\x80\x80"},
    // The cut leaves out only a well-formed character that it splits; these
    // lost a whole character or kept bytes in 1.0.0.
    {"cut_after_whole_character_and_stray_byte", a(keeps - 2) + "\xC3\xA9\x80\n", a(keeps - 2) + "\xC3\xA9"},
    {"cut_inside_five_byte_lead_sequence", a(keeps - 3) + "\xF8\x88\x80\x80\x80\n", a(keeps - 3) + "\xF8\x88\x80"},
    {"cut_inside_broken_sequence", a(keeps - 1) + "\xE2\x82\x41\n", a(keeps - 1) + "\xE2"},
    {"cut_after_byte_leading_nothing", a(keeps - 1) + "\xC0\x80\n", a(keeps - 1) + "\xC0"},
    // The ends of each range of lead bytes, and the bytes beside them.
    {"lead_c1_is_none", a(keeps - 1) + "\xC1\x80\n", a(keeps - 1) + "\xC1"},
    {"lead_c2_of_two", a(keeps - 1) + "\xC2\x80\n", a(keeps - 1)},
    {"lead_df_of_two", a(keeps - 1) + "\xDF\xBF\n", a(keeps - 1)},
    {"lead_e0_of_three", a(keeps - 2) + "\xE0\xA0\x80\n", a(keeps - 2)},
    {"lead_ef_of_three", a(keeps - 2) + "\xEF\xBF\xBF\n", a(keeps - 2)},
    {"lead_f0_of_four", a(keeps - 3) + "\xF0\x90\x80\x80\n", a(keeps - 3)},
    {"lead_f4_of_four", a(keeps - 3) + "\xF4\x8F\xBF\xBF\n", a(keeps - 3)},
    {"lead_f5_is_none", a(keeps - 3) + "\xF5\x80\x80\x80\n", a(keeps - 3) + "\xF5\x80\x80"},
    {"lead_after_cut_ends_sequence", a(keeps - 1) + "\xE2\x82\xC3\xA9\n", a(keeps - 1) + "\xE2"},
    {"character_cut_short_by_end_of_input", a(keeps - 1) + "\xE2\x82", a(keeps - 1) + "\xE2"},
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
        for (const CutSequence &s : cut_sequences) {
            std::string before = a(keeps - s.before);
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
             {std::tuple<const char *, std::string, std::string>{"typical", "Ann\n", "\n"},
              {"extra_words", "Ann Lee\nrest of the file\n", " Lee\nrest of the file\n"},
              {"overlong_word", letters(keeps + 5) + " Lee\n", " Lee\n"},
              // Control bytes and those above 0x7F are no white space, and go
              // with the rest of the word.
              {"overlong_word_of_other_bytes", letters(keeps) + "\x01\xC3\xA9\x7F" "a Lee\n", " Lee\n"},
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
