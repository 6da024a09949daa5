/* Floor for countten: its text, a write for each line. */
#include "floor.h"

int main(void)
{
    static const char text[] = countten_lead "\n";
    const char *line = text;
    const char *c;

    for (c = text; *c; c++)
        if (*c == '\n') {
            put(line, (size_t)(c + 1 - line));
            line = c + 1;
        }
    return 0;
}
