// stackflip: writes a fixed text backwards by passing it through a character stack.
#include <cstdint>
#include <iostream>

struct stack {
    char s[1000];
    std::int16_t top; // index of the top character; -1 when empty
};

static void reset(stack *st)
{
    st->top = -1;
}

// A push onto a full stack is refused, leaving the stack as it was.
static void push(stack *st, char s)
{
    if (st->top >= static_cast<std::int16_t>(sizeof st->s - 1))
        return;
    st->top++;
    st->s[st->top] = s;
}

// A pop from an empty stack yields the zero character.
static char pop(stack *st)
{
    if (st->top < 0)
        return '\0';
    return st->s[st->top--];
}

int main()
{
    char str[16] = "My name is Tavo";
    std::int16_t count = 15;
    stack My_stack;
    std::int16_t i;

    reset(&My_stack);
    for (i = 0; i < count; i++)
        push(&My_stack, str[i]);
    while (My_stack.top != -1)
        std::cout << pop(&My_stack);
    std::cout << '\n' << std::flush;
    return std::cout ? 0 : 1;
}
