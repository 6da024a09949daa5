// fullname: three prompts, three words into fields of 24 bytes, one line back.
#include "harness.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;

using harness::run;
using harness::Session;
using harness::text;

const std::string prompts = "Your surname: \nYour name: \nYour patronymic name: ";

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
    {"cyrillic", "Петров\nИван\nСергеевич\n", "Петров Иван Сергеевич"},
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
    {"ends_after_surname", "Petrov\n", "Petrov  "},
    {"ends_inside_name", "Petrov Ivan", "Petrov Ivan "},
    {"empty_input", "", "  "},
    {"only_white_space", "\n \t\n\n", "  "},
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const Case &c, std::ostream *os)
{
    *os << c.name;
}

class Fullname : public testing::TestWithParam<Case> {};

TEST_P(Fullname, Dialogue)
{
    auto r = run(FULLNAME, GetParam().input);
    EXPECT_EQ(r.out, text(prompts + "\n" + GetParam().line + "\n"));
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.status, 0);
}

INSTANTIATE_TEST_SUITE_P(Answers, Fullname, testing::ValuesIn(cases),
                         [](const auto &info) { return info.param.name; });

TEST(FullnameSession, EachPromptWaitsForItsAnswer)
{
    Session s(FULLNAME);
    std::string screen;
    for (const auto &[prompt, answer] : {std::pair{"Your surname: ", "Petrov\n"},
                                         {"\nYour name: ", "Ivan\n"},
                                         {"\nYour patronymic name: ", "Sergeevich\n"}}) {
        screen += prompt;
        ASSERT_TRUE(s.wait_for(text(screen)));
        EXPECT_FALSE(s.ended(200ms)) << "ended before " << answer << " was typed";
        EXPECT_EQ(s.output(), text(screen));
        s.send(answer);
    }
    ASSERT_TRUE(s.ended());
    EXPECT_EQ(s.output(), text(prompts + "\nPetrov Ivan Sergeevich\n"));
    EXPECT_EQ(s.status(), 0);
}

TEST(FullnameSession, OneLineAnswersAllThree)
{
    Session s(FULLNAME);
    ASSERT_TRUE(s.wait_for("Your surname: "));
    s.send("Petrov Ivan Sergeevich\n");
    ASSERT_TRUE(s.ended()) << "waited for more answers";
    EXPECT_EQ(s.output(), text(prompts + "\nPetrov Ivan Sergeevich\n"));
}

TEST(FullnameSession, EndOfInputTypedAfterSurnameOnTerminal)
{
    Session s(FULLNAME, Session::Kind::terminal);
    ASSERT_TRUE(s.wait_for("Your surname: "));
    s.send("Petrov\n");
    ASSERT_TRUE(s.wait_for("Your name: "));
    s.close_input();
    ASSERT_TRUE(s.ended()) << "waited again after the end of input";
    EXPECT_EQ(s.output(), "Your surname: Petrov\r\n"
                          "\r\n"
                          "Your name: \r\n"
                          "Your patronymic name: \r\n"
                          "Petrov  \r\n");
    EXPECT_EQ(s.status(), 0);
}

TEST(FullnameSession, ScreenOnTerminal)
{
    Session s(FULLNAME, Session::Kind::terminal);
    ASSERT_TRUE(s.wait_for("Your surname: "));
    s.send("Petrov\n");
    ASSERT_TRUE(s.wait_for("Your name: "));
    s.send("Ivan\n");
    ASSERT_TRUE(s.wait_for("Your patronymic name: "));
    s.send("Sergeevich\n");
    ASSERT_TRUE(s.ended());
    EXPECT_EQ(s.output(), "Your surname: Petrov\r\n"
                          "\r\n"
                          "Your name: Ivan\r\n"
                          "\r\n"
                          "Your patronymic name: Sergeevich\r\n"
                          "\r\n"
                          "Petrov Ivan Sergeevich\r\n");
    EXPECT_EQ(s.status(), 0);
}

} // namespace
