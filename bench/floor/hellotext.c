/* Floor for hellotext: one write. */
#include "floor.h"

int main(void)
{
    put("Hello C++\n", 10);
    return 0;
}
