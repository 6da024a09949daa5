// stackflip: its output, and its stack operations reached directly by taking
// in the program's own file with its main routine renamed.
#include "harness.hpp"

#include <gtest/gtest.h>

#define main stackflip_main
#include "stackflip.cpp"
#undef main

namespace {

TEST(Stackflip, WritesTextReversed)
{
    auto r = harness::run(STACKFLIP, "My name is Tavo\n");
    EXPECT_EQ(r.out, harness::text("ovaT si eman yM\n"));
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.status, 0);
}

TEST(Stack, ResetEmpties)
{
    stack st;
    st.top = 7;
    reset(&st);
    EXPECT_EQ(st.top, -1);
}

TEST(Stack, OnePushOnePop)
{
    stack st;
    reset(&st);
    push(&st, 'q');
    EXPECT_EQ(st.top, 0);
    EXPECT_EQ(pop(&st), 'q');
    EXPECT_EQ(st.top, -1);
}

TEST(Stack, LastInFirstOut)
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

TEST(Stack, ResetEmptiesAStackHoldingCharacters)
{
    stack st;
    reset(&st);
    push(&st, 'x');
    push(&st, 'y');
    reset(&st);
    EXPECT_EQ(st.top, -1);
    EXPECT_EQ(pop(&st), '\0');
}

TEST(Stack, FullStackRefusesPush)
{
    stack st;
    reset(&st);
    for (int i = 0; i < 1000; i++)
        push(&st, static_cast<char>('a' + i % 26));
    ASSERT_EQ(st.top, 999);
    push(&st, '!');
    EXPECT_EQ(st.top, 999);
    EXPECT_EQ(pop(&st), 'a' + 999 % 26);
    EXPECT_EQ(st.top, 998);
}

TEST(Stack, PopOnEmptyGivesZeroCharacter)
{
    stack st;
    reset(&st);
    EXPECT_EQ(pop(&st), '\0');
    EXPECT_EQ(pop(&st), '\0');
    EXPECT_EQ(st.top, -1);
    push(&st, 'z');
    EXPECT_EQ(pop(&st), 'z');
}

} // namespace
