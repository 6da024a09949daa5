// fullname: three prompts, three words into fields of 24 bytes, one line back.
#include "cut.hpp"
#include "drivers.hpp"

#include <string>
#include <vector>

namespace dialogues {
namespace {

const Program &fullname = program("fullname");

struct Case {
    std::string name;
    std::string input;
    std::string line; // the result line, without its line end
};

const std::string megabyte(1 << 20, 'Q');

// A surname of count letters a and then bytes, cut at 24 bytes to the letters
// and kept, with the usual name and patronymic after it.
Case surname_cut(const char *name, std::size_t count, const std::string &bytes, const std::string &kept)
{
    std::string letters(count, 'a');
    return {name, letters + bytes + " Ivan Sergeevich\n", letters + kept + " Ivan Sergeevich"};
}

const std::vector<Case> cases = {
    {"typical", "Petrov\nIvan\nSergeevich\n", "Petrov Ivan Sergeevich"},
    {"all_on_one_line", "Petrov Ivan Sergeevich\n", "Petrov Ivan Sergeevich"},
    {"second_word_is_next_answer", "Petrov Ivan\nSergeevich Extra\n", "Petrov Ivan Sergeevich"},
    {"white_space_before", "  Petrov\n\n\tIvan\r\n\v\fSergeevich", "Petrov Ivan Sergeevich"},
    {"control_bytes_are_no_white_space", "\x01\x08\x0E\x1F Ivan Sergeevich\n", "\x01\x08\x0E\x1F Ivan Sergeevich"},
    {"cyrillic", "Петров\nИван\nСергеевич\n", "Петров Иван Сергеевич"},
    // A NUL byte is read with its word, and the line writes the word up to it.
    {"nul_ends_what_is_written", std::string("Pe\0trov Ivan Sergeevich\n", 25), "Pe Ivan Sergeevich"},
    {"twenty_four_bytes_fit", "Abcdefghijklmnopqrstuvwx Ivan Sergeevich\n",
     "Abcdefghijklmnopqrstuvwx Ivan Sergeevich"},
    {"cyrillic_twenty_four_bytes_fit", "Петров Иван Владимирович\n", "Петров Иван Владимирович"},
    {"overlong_tail_dropped", "Abcdefghijklmnopqrstuvwxyz1234\nIvan\nSergeevich\n",
     "Abcdefghijklmnopqrstuvwx Ivan Sergeevich"},
    {"overlong_cyrillic_patronymic", "Петров\nИван\nКонстантинович\n", "Петров Иван Константинов"},
    {"cut_inside_cyrillic_letter", "Мамин-Сибиряк Дмитрий Наркисович\n", "Мамин-Сибиря Дмитрий Наркисович"},
    {"cut_inside_four_bytes", "abcdefghijklmnopqrstuvw😀 Ivan Sergeevich\n",
     "abcdefghijklmnopqrstuvw Ivan Sergeevich"},
    {"middle_field_twenty_four_bytes_fit", "Petrov Abcdefghijklmnopqrstuvwx Sergeevich\n",
     "Petrov Abcdefghijklmnopqrstuvwx Sergeevich"},
    {"middle_field_cut_to_twenty_four", "Petrov Abcdefghijklmnopqrstuvwxyz Sergeevich\n",
     "Petrov Abcdefghijklmnopqrstuvwx Sergeevich"},
    {"whole_character_before_cut", "abcdefghijklmnopqrstuvЖЖ Ivan Sergeevich\n",
     "abcdefghijklmnopqrstuvЖ Ivan Sergeevich"},
    {"cut_after_two_of_three_bytes", "abcdefghijklmnopqrstuv€ Ivan Sergeevich\n",
     "abcdefghijklmnopqrstuv Ivan Sergeevich"},
    {"cut_after_three_of_four_bytes", "abcdefghijklmnopqrstu😀 Ivan Sergeevich\n",
     "abcdefghijklmnopqrstu Ivan Sergeevich"},
    {"stray_continuation_bytes", std::string(30, '\x80') + " Ivan Sergeevich\n",
     std::string(24, '\x80') + " Ivan Sergeevich"},
    // F8 leads no character, so nothing is split: 1.0.0 left it out.
    {"cut_after_five_byte_lead_and_three", "abcdefghijklmnopqrst\xF8\x80\x80\x80\x80 Ivan Sergeevich\n",
     "abcdefghijklmnopqrst\xF8\x80\x80\x80 Ivan Sergeevich"},
    // Only a well-formed character that the cut splits is left out.
    {"cut_after_whole_character_and_stray_byte", std::string(22, 'a') + "\xC3\xA9\x80 Ivan Sergeevich\n",
     std::string(22, 'a') + "\xC3\xA9 Ivan Sergeevich"},
    {"cut_inside_broken_sequence", std::string(23, 'a') + "\xE2\x82\x41 Ivan Sergeevich\n",
     std::string(23, 'a') + "\xE2 Ivan Sergeevich"},
    {"cut_after_byte_leading_nothing", std::string(23, 'a') + "\xC0\x80 Ivan Sergeevich\n",
     std::string(23, 'a') + "\xC0 Ivan Sergeevich"},
    {"cut_inside_five_byte_lead_sequence", std::string(21, 'a') + "\xF8\x88\x80\x80\x80 Ivan Sergeevich\n",
     std::string(21, 'a') + "\xF8\x88\x80 Ivan Sergeevich"},
    {"cut_after_five_byte_lead_and_four", "abcdefghijklmnopqrs\xF8\x80\x80\x80\x80\x80 Ivan Sergeevich\n",
     "abcdefghijklmnopqrs\xF8\x80\x80\x80\x80 Ivan Sergeevich"},
    // The ends of each range of lead bytes, and the bytes beside them.
    surname_cut("lead_c1_is_none", 23, "\xC1\x80", "\xC1"),
    surname_cut("lead_c2_of_two", 23, "\xC2\x80", ""),
    surname_cut("lead_df_of_two", 23, "\xDF\xBF", ""),
    surname_cut("lead_e0_of_three", 22, "\xE0\xA0\x80", ""),
    surname_cut("lead_ef_of_three", 22, "\xEF\xBF\xBF", ""),
    surname_cut("lead_f0_of_four", 21, "\xF0\x90\x80\x80", ""),
    surname_cut("lead_f4_of_four", 21, "\xF4\x8F\xBF\xBF", ""),
    surname_cut("lead_f5_is_none", 21, "\xF5\x80\x80\x80", "\xF5\x80\x80"),
    surname_cut("lead_after_cut_ends_sequence", 23, "\xE2\x82\xC3\xA9", "\xE2"),
    {"megabyte_surname", megabyte + " Ivan Sergeevich\n", std::string(24, 'Q') + " Ivan Sergeevich"},
    {"megabyte_surname_at_end", megabyte, std::string(24, 'Q') + "  "},
    // libstdc++ reads 8191 bytes at a time: the rest of the name begins at
    // the last byte of the first read.
    {"overlong_word_from_last_byte_of_read",
     "Petrov " + std::string(8159, ' ') + std::string(40, 'A') + " Ivan Sergeevich\n" + std::string(9000, 'x'),
     "Petrov " + std::string(24, 'A') + " Ivan"},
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
    for (const Straddle &s : straddles) {
        Case c = surname_cut("", 24 - s.before, s.bytes, s.kept);
        all.push_back({std::string("fullname_cut_") + s.name, &fullname, c.input, c.line});
    }
    return all;
}

const std::vector<Dialogue> one_line = {
    {"fullname_all_three", &fullname, "Petrov Ivan Sergeevich\n", "Petrov Ivan Sergeevich"},
};

const std::vector<Typed> prompts = {
    {"fullname_each_its_own", &fullname, {"Petrov\n", "Ivan\n", "Sergeevich\n"}, "Petrov Ivan Sergeevich"},
};

const std::string eof(1, end_of_file);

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
    {"fullname_overlong_word", &fullname, "Petrov Ivan Abcdefghijklmnopqrstuvwxyz\tLee\n", "\tLee\n"},
    {"fullname_end_of_input", &fullname, "Petrov Ivan", ""},
};

const std::vector<ReadFailure> read_failing = {
    {"fullname", &fullname, "Petrov Iv", "  ", "Petrov Iv "},
};

INSTANTIATE_TEST_SUITE_P(Fullname, Runs, testing::ValuesIn(runs()), by_name);
INSTANTIATE_TEST_SUITE_P(Fullname, AnswersOnOneLine, testing::ValuesIn(one_line), by_name);
INSTANTIATE_TEST_SUITE_P(Fullname, Prompts, testing::ValuesIn(prompts), by_name);
INSTANTIATE_TEST_SUITE_P(Fullname, OnTerminal, testing::ValuesIn(screens), by_name);
INSTANTIATE_TEST_SUITE_P(Fullname, UnreadInput, testing::ValuesIn(leftovers), by_name);
INSTANTIATE_TEST_SUITE_P(Fullname, FailingRead, testing::ValuesIn(read_failures(read_failing)), by_name);
INSTANTIATE_TEST_SUITE_P(Fullname, FailingInput, testing::ValuesIn(read_failing), by_name);

} // namespace
} // namespace dialogues
