/* Floor for stackflip: its text is fixed, and so is the text reversed,
 * which the least a program can do writes at once. */
#include "floor.h"

int main(void)
{
    put_text(stackflip_lead "\n");
    return 0;
}
