/* Floor for stackflip: the text reversed in place, then one write. */
#include "floor.h"

int main(void)
{
    char text[] = "My name is Tavo\n";
    size_t i = 0;
    size_t j = sizeof text - 3;

    for (; i < j; i++, j--) {
        char c = text[i];
        text[i] = text[j];
        text[j] = c;
    }
    put(text, sizeof text - 1);
    return 0;
}
