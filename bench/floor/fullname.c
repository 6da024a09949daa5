/* Floor for fullname: the first prompt, one read that holds all three
 * answers, the other two prompts, the line, and the rest of the read given
 * back. */
#include <string.h>

#include "floor.h"

int main(void)
{
    char in[FLOOR_BLOCK];
    char out[sizeof fullname_lead + 3 * (KEEPS + 1) + 1];
    size_t len;
    size_t pos = 0;
    char *end = out + sizeof fullname_lead - 1;

    put_text(fullname_prompt_0);
    len = read_block(in);
    put_text(fullname_prompt_1);
    put_text(fullname_prompt_2);
    memcpy(out, fullname_lead, sizeof fullname_lead - 1);
    end = next_word(in, len, &pos, end, KEEPS);
    *end++ = ' ';
    end = next_word(in, len, &pos, end, KEEPS);
    *end++ = ' ';
    end = next_word(in, len, &pos, end, KEEPS);
    *end++ = '\n';
    put(out, (size_t)(end - out));
    give_back(len, pos);
    return 0;
}
