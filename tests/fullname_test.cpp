// fullname: three prompts, three words into fields of its word limit, one line back.
#include "cut.hpp"
#include "behaviours.hpp"

#include <string>
#include <vector>

namespace dialogues {
namespace {

// Describes the dialogues of one program as tables and hands each table to a parameterized suite,
// whose tests are named through by_name. The plain runs start as rows without a program, which
// runs() completes; the other tables point to the program in each row. The expected lines share
// one rule: three words joined by single spaces, where a word that never came is empty but both
// spaces stay.
const Program &fullname = program("fullname");

// The names differ from one another and keep to letters, digits and underscores, the characters
// that GoogleTest takes in a parameter name.
struct Case {
    std::string name;
    std::string input;
    std::string line; // the result line, without its line end
};

const std::string megabyte(1 << 20, 'Q');
// The most bytes a field keeps, which every long word below is made for.
const std::size_t keeps = fullname.keeps;

// A surname of count letters a and then bytes, cut at the limit to the
// letters and kept, with the usual name and patronymic after it.
Case surname_cut(const char *name, std::size_t count, const std::string &bytes, const std::string &kept)
{
    std::string a(count, 'a');
    return {name, a + bytes + " Ivan Sergeevich\n", a + kept + " Ivan Sergeevich"};
}

// A word of keeps + 1 bytes whose last Cyrillic letter the cut splits.
const std::string split_letter = std::string(1 - keeps % 2, '-') + cyrillic(keeps / 2 + keeps % 2);
const std::string split_letter_kept = std::string(1 - keeps % 2, '-') + cyrillic(keeps / 2 + keeps % 2 - 1);

const std::vector<Case> cases = {
    {"typical", "Petrov\nIvan\nSergeevich\n", "Petrov Ivan Sergeevich"},
    {"all_on_one_line", "Petrov Ivan Sergeevich\n", "Petrov Ivan Sergeevich"},
    {"second_word_is_next_answer", "Petrov Ivan\nSergeevich Extra\n", "Petrov Ivan Sergeevich"},
    {"white_space_before", "  Petrov\n\n\tIvan\r\n\v\fSergeevich", "Petrov Ivan Sergeevich"},
    {"control_bytes_are_no_white_space", "\x01\x08\x0E\x1F Ivan Sergeevich\n", "\x01\x08\x0E\x1F Ivan Sergeevich"},
    {"cyrillic", "Петров\nИван\nСергеевич\n", "Петров Иван Сергеевич"},
    // A NUL byte is read with its word, and the line writes the word up to it.
    {"nul_ends_what_is_written", std::string("Pe\0trov Ivan Sergeevich\n", 25), "Pe Ivan Sergeevich"},
    {"word_at_the_limit_fits", letters(keeps) + " Ivan Sergeevich\n", letters(keeps) + " Ivan Sergeevich"},
    {"cyrillic_at_the_limit_fits", "Петров Иван " + std::string(keeps % 2, 'a') + cyrillic(keeps / 2) + "\n",
     "Петров Иван " + std::string(keeps % 2, 'a') + cyrillic(keeps / 2)},
    {"overlong_tail_dropped", letters(keeps + 6) + "\nIvan\nSergeevich\n", letters(keeps) + " Ivan Sergeevich"},
    {"overlong_cyrillic_patronymic", "Петров\nИван\n" + cyrillic(keeps / 2 + 2) + "\n", "Петров Иван " + cyrillic(keeps / 2)},
    {"cut_inside_cyrillic_letter", split_letter + " Дмитрий Наркисович\n", split_letter_kept + " Дмитрий Наркисович"},
    {"cut_inside_four_bytes", letters(keeps - 1) + "😀 Ivan Sergeevich\n", letters(keeps - 1) + " Ivan Sergeevich"},
    {"middle_field_at_the_limit_fits", "Petrov " + letters(keeps) + " Sergeevich\n", "Petrov " + letters(keeps) + " Sergeevich"},
    {"middle_field_cut_at_the_limit", "Petrov " + letters(keeps + 2) + " Sergeevich\n",
     "Petrov " + letters(keeps) + " Sergeevich"},
    {"whole_character_before_cut", letters(keeps - 2) + "ЖЖ Ivan Sergeevich\n", letters(keeps - 2) + "Ж Ivan Sergeevich"},
    {"cut_after_two_of_three_bytes", letters(keeps - 2) + "€ Ivan Sergeevich\n", letters(keeps - 2) + " Ivan Sergeevich"},
    {"cut_after_three_of_four_bytes", letters(keeps - 3) + "😀 Ivan Sergeevich\n", letters(keeps - 3) + " Ivan Sergeevich"},
    {"stray_continuation_bytes", std::string(keeps + 6, '\x80') + " Ivan Sergeevich\n",
     std::string(keeps, '\x80') + " Ivan Sergeevich"},
    // F8 leads no character, so nothing is split: 1.0.0 left it out.
    {"cut_after_five_byte_lead_and_three", letters(keeps - 4) + "\xF8\x80\x80\x80\x80 Ivan Sergeevich\n",
     letters(keeps - 4) + "\xF8\x80\x80\x80 Ivan Sergeevich"},
    // Only a well-formed character that the cut splits is left out.
    surname_cut("cut_after_whole_character_and_stray_byte", keeps - 2, "\xC3\xA9\x80", "\xC3\xA9"),
    surname_cut("cut_inside_broken_sequence", keeps - 1, "\xE2\x82\x41", "\xE2"),
    surname_cut("cut_after_byte_leading_nothing", keeps - 1, "\xC0\x80", "\xC0"),
    surname_cut("cut_inside_five_byte_lead_sequence", keeps - 3, "\xF8\x88\x80\x80\x80", "\xF8\x88\x80"),
    {"cut_after_five_byte_lead_and_four", letters(keeps - 5) + "\xF8\x80\x80\x80\x80\x80 Ivan Sergeevich\n",
     letters(keeps - 5) + "\xF8\x80\x80\x80\x80 Ivan Sergeevich"},
    // The ends of each range of lead bytes, and the bytes beside them.
    surname_cut("lead_c1_is_none", keeps - 1, "\xC1\x80", "\xC1"),
    surname_cut("lead_c2_of_two", keeps - 1, "\xC2\x80", ""),
    surname_cut("lead_df_of_two", keeps - 1, "\xDF\xBF", ""),
    surname_cut("lead_e0_of_three", keeps - 2, "\xE0\xA0\x80", ""),
    surname_cut("lead_ef_of_three", keeps - 2, "\xEF\xBF\xBF", ""),
    surname_cut("lead_f0_of_four", keeps - 3, "\xF0\x90\x80\x80", ""),
    surname_cut("lead_f4_of_four", keeps - 3, "\xF4\x8F\xBF\xBF", ""),
    surname_cut("lead_f5_is_none", keeps - 3, "\xF5\x80\x80\x80", "\xF5\x80\x80"),
    surname_cut("lead_after_cut_ends_sequence", keeps - 1, "\xE2\x82\xC3\xA9", "\xE2"),
    {"megabyte_surname", megabyte + " Ivan Sergeevich\n", std::string(keeps, 'Q') + " Ivan Sergeevich"},
    {"megabyte_surname_at_end", megabyte, std::string(keeps, 'Q') + "  "},
    // libstdc++ reads 8191 bytes at a time: the rest of the name begins at
    // the last byte of the first read.
    {"overlong_word_from_last_byte_of_read",
     "Petrov " + std::string(8191 - 7 - keeps - 1, ' ') + std::string(keeps + 16, 'A') + " Ivan Sergeevich\n" +
         std::string(9000, 'x'),
     "Petrov " + std::string(keeps, 'A') + " Ivan"},
    {"ends_after_surname", "Petrov\n", "Petrov  "},
    {"ends_inside_name", "Petrov Ivan", "Petrov Ivan "},
    {"empty_input", "", "  "},
    {"only_white_space", "\n \t\n\n", "  "},
};

std::vector<Dialogue> runs()
{
    std::vector<Dialogue> all;
    for (const Case &c : cases)
        all.push_back({"fullname_" + c.name, &fullname, c.input, c.line});
    for (const CutSequence &s : cut_sequences) {
        Case c = surname_cut("", keeps - s.before, s.bytes, s.kept);
        all.push_back({std::string("fullname_cut_") + s.name, &fullname, c.input, c.line});
    }
    return all;
}

// The same bytes as all_on_one_line in cases, listed again for a suite that has its own table.
const std::vector<Dialogue> one_line = {
    {"fullname_all_three", &fullname, "Petrov Ivan Sergeevich\n", "Petrov Ivan Sergeevich"},
};

// The input is split into one piece for each prompt, and the line end in each piece is what ends
// the word.
const std::vector<Typed> prompts = {
    {"fullname_each_its_own", &fullname, {"Petrov\n", "Ivan\n", "Sergeevich\n"}, "Petrov Ivan Sergeevich"},
};

// A string rather than a character, since adding a character to a literal such as "Petrov" would
// move a pointer instead of joining text.
const std::string eof(1, end_of_file);

// The input ends at each stage in turn: after a finished line one key is enough, as nothing typed
// is pending.
const std::vector<Typed> screens = {
    {"fullname_typed_answers", &fullname, {"Petrov\n", "Ivan\n", "Sergeevich\n"}, "Petrov Ivan Sergeevich"},
    {"fullname_typed_after_white_space", &fullname, {"  Petrov\n", "\tIvan\n", " Sergeevich\n"}, "Petrov Ivan Sergeevich"},
    // The first key hands over the word typed so far, the second ends the input.
    {"fullname_end_of_input_inside_word", &fullname, {"Petrov" + eof + eof}, "Petrov  "},
    {"fullname_end_of_input_at_first_prompt", &fullname, {eof}, "  "},
    {"fullname_end_of_input_after_surname", &fullname, {"Petrov\n", eof}, "Petrov  "},
    {"fullname_end_of_input_after_name", &fullname, {"Petrov\n", "Ivan\n", eof}, "Petrov Ivan "},
};

const std::vector<Leftover> leftovers = {
    {"fullname_typical", &fullname, "Petrov\nIvan\nSergeevich\n", "\n"},
    {"fullname_extra_words", &fullname, "Petrov Ivan Sergeevich Lee\nrest of the file\n", " Lee\nrest of the file\n"},
    {"fullname_overlong_word", &fullname, "Petrov Ivan " + letters(keeps + 2) + "\tLee\n", "\tLee\n"},
    // Control bytes and those above 0x7F are no white space, and go with
    // the rest of the word.
    {"fullname_overlong_word_of_other_bytes", &fullname, "Petrov Ivan " + letters(keeps) + "\x01\xC3\xA9\x7F" "a\tLee\n",
     "\tLee\n"},
    {"fullname_end_of_input", &fullname, "Petrov Ivan", ""},
};

// The first line is that of no word read, the second that of all nine bytes read: a surname, the
// name as far as it came, and an empty patronymic.
const std::vector<ReadFailure> read_failing = {
    {"fullname", &fullname, "Petrov Iv", "  ", "Petrov Iv "},
};

// Other files instantiate the same suites, so the prefix Fullname must stay different from theirs.
// ValuesIn copies the rows, so the temporary vector may go.
INSTANTIATE_TEST_SUITE_P(Fullname, Runs, testing::ValuesIn(runs()), by_name);
INSTANTIATE_TEST_SUITE_P(Fullname, AnswersOnOneLine, testing::ValuesIn(one_line), by_name);
INSTANTIATE_TEST_SUITE_P(Fullname, Prompts, testing::ValuesIn(prompts), by_name);
INSTANTIATE_TEST_SUITE_P(Fullname, OnTerminal, testing::ValuesIn(screens), by_name);
INSTANTIATE_TEST_SUITE_P(Fullname, UnreadInput, testing::ValuesIn(leftovers), by_name);
// This suite takes the rows that read_failures() makes from the table; FailingInput below takes
// the table as it is.
INSTANTIATE_TEST_SUITE_P(Fullname, FailingRead, testing::ValuesIn(read_failures(read_failing)), by_name);
INSTANTIATE_TEST_SUITE_P(Fullname, FailingInput, testing::ValuesIn(read_failing), by_name);

} // namespace
} // namespace dialogues
