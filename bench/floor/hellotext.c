/* Floor for hellotext: one write. */
#include "floor.h"

int main(void)
{
    put_text(hellotext_lead "\n");
    return 0;
}
