/* Floor for sumfront: the first prompt, one read that holds both operands,
 * the second prompt, the sum, and the rest of the read given back. Decimal
 * operands only. */
#include <stdint.h>

#include "floor.h"

static int16_t next_integer(const char *in, size_t len, size_t *pos)
{
    size_t i = *pos;
    uint16_t v = 0;
    int negative = 0;

    while (i < len && is_space(in[i]))
        i++;
    if (i < len && (in[i] == '-' || in[i] == '+'))
        negative = in[i++] == '-';
    for (; i < len && in[i] >= '0' && in[i] <= '9'; i++)
        v = (uint16_t)(v * 10 + (in[i] - '0'));
    *pos = i;
    return (int16_t)(negative ? -v : v);
}

int main(void)
{
    char in[FLOOR_BLOCK];
    char out[sizeof sumfront_lead + 8] = sumfront_lead;
    char digits[8];
    size_t len;
    size_t pos = 0;
    size_t n = sizeof sumfront_lead - 1;
    size_t d = 0;
    int sum;
    unsigned magnitude;

    put_text(sumfront_prompt_0);
    len = read_block(in);
    put_text(sumfront_prompt_1);
    sum = (int16_t)(next_integer(in, len, &pos) + next_integer(in, len, &pos));
    if (sum < 0)
        out[n++] = '-';
    magnitude = sum < 0 ? (unsigned)-sum : (unsigned)sum;
    do
        digits[d++] = (char)('0' + magnitude % 10);
    while ((magnitude /= 10) != 0);
    while (d > 0)
        out[n++] = digits[--d];
    out[n++] = '\n';
    put(out, n);
    give_back(len, pos);
    return 0;
}
