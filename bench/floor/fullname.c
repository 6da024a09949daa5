/* Floor for fullname: the first prompt, one read that holds all three
 * answers, the other two prompts, the line, and the rest of the read given
 * back. */
#include "floor.h"

int main(void)
{
    char in[FLOOR_BLOCK];
    char out[3 * 25 + 2];
    size_t len;
    size_t pos = 0;
    char *end = out;

    put("Your surname: ", 14);
    len = read_block(in);
    put("\nYour name: ", 12);
    put("\nYour patronymic name: ", 23);
    *end++ = '\n';
    end = next_word(in, len, &pos, end, 24);
    *end++ = ' ';
    end = next_word(in, len, &pos, end, 24);
    *end++ = ' ';
    end = next_word(in, len, &pos, end, 24);
    *end++ = '\n';
    put(out, (size_t)(end - out));
    give_back(len, pos);
    return 0;
}
