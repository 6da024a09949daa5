/* Floor for greetname: the prompt, one read, the greeting, and the rest of
 * the read given back. */
#include <string.h>

#include "floor.h"

int main(void)
{
    char in[FLOOR_BLOCK];
    char out[sizeof greetname_lead + KEEPS + 1];
    size_t len;
    size_t pos = 0;
    char *end;

    put_text(greetname_prompt_0);
    len = read_block(in);
    memcpy(out, greetname_lead, sizeof greetname_lead - 1);
    end = next_word(in, len, &pos, out + sizeof greetname_lead - 1, KEEPS);
    *end++ = '\n';
    put(out, (size_t)(end - out));
    give_back(len, pos);
    return 0;
}
