/* Floor for countten: ten writes, one line each. */
#include "floor.h"

int main(void)
{
    char line[2] = { '0', '\n' };

    for (; line[0] <= '9'; line[0]++)
        put(line, 2);
    return 0;
}
