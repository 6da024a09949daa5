/* Floor for sumback, whose dialogue is sumfront's. */
#include "sumfront.c"
