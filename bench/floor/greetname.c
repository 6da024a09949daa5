/* Floor for greetname: the prompt, one read, the greeting, and the rest of
 * the read given back. */
#include <string.h>

#include "floor.h"

int main(void)
{
    char in[FLOOR_BLOCK];
    char out[64];
    size_t len;
    size_t pos = 0;
    char *end;

    put("What is your name: ", 19);
    len = read_block(in);
    memcpy(out, "Hello: ", 7);
    end = next_word(in, len, &pos, out + 7, 19);
    *end++ = '\n';
    put(out, (size_t)(end - out));
    give_back(len, pos);
    return 0;
}
