// stackflip: its output, and its stack operations reached directly by taking
// in the program's own file with its main routine renamed.
#include "behaviours.hpp"

// Runs the built program for its whole output, then calls reset, push and pop in this process,
// each test on a stack of its own. top is the index of the last character held, -1 when there is
// none, so reset comes before the first push or pop. Renaming main leaves the test binary a single
// entry point.
#define main stackflip_main
#include "stackflip.cpp"
#undef main

namespace dialogues {
namespace {

// Its own text as input changes nothing.
const std::vector<Dialogue> runs = {
    {"stackflip_writes_text_reversed", &program("stackflip"), "My name is Tavo\n", ""},
};

INSTANTIATE_TEST_SUITE_P(Stackflip, Runs, testing::ValuesIn(runs), by_name);

TEST(StackflipStack, ResetEmpties)
{
    stack st;
    // A value other than -1, so that only reset can make the check pass.
    st.top = 7;
    reset(&st);
    EXPECT_EQ(st.top, -1);
}

TEST(StackflipStack, OnePushOnePop)
{
    stack st;
    reset(&st);
    push(&st, 'q');
    EXPECT_EQ(st.top, 0);
    EXPECT_EQ(pop(&st), 'q');
    EXPECT_EQ(st.top, -1);
}

TEST(StackflipStack, LastInFirstOut)
{
    stack st;
    reset(&st);
    for (char c : {'a', 'b', 'c'})
        push(&st, c);
    EXPECT_EQ(pop(&st), 'c');
    EXPECT_EQ(pop(&st), 'b');
    EXPECT_EQ(pop(&st), 'a');
    EXPECT_EQ(st.top, -1);
}

TEST(StackflipStack, ResetEmptiesAStackHoldingCharacters)
{
    stack st;
    reset(&st);
    push(&st, 'x');
    push(&st, 'y');
    reset(&st);
    EXPECT_EQ(st.top, -1);
    EXPECT_EQ(pop(&st), '\0');
}

TEST(StackflipStack, FullStackRefusesPush)
{
    stack st;
    reset(&st);
    for (int i = 0; i < 1000; i++)
        push(&st, static_cast<char>('a' + i % 26));
    ASSERT_EQ(st.top, 999);
    push(&st, '!');
    EXPECT_EQ(st.top, 999);
    // 999 % 26 is 11, so this is 'l': the refused '!' overwrote nothing.
    EXPECT_EQ(pop(&st), 'a' + 999 % 26);
    EXPECT_EQ(st.top, 998);
}

TEST(StackflipStack, PopOnEmptyGivesZeroCharacter)
{
    stack st;
    reset(&st);
    EXPECT_EQ(pop(&st), '\0');
    EXPECT_EQ(pop(&st), '\0');
    EXPECT_EQ(st.top, -1);
    // Works only if the empty pops left top at -1.
    push(&st, 'z');
    EXPECT_EQ(pop(&st), 'z');
}

} // namespace
} // namespace dialogues
