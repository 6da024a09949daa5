/* Floor for greetfunc, whose dialogue is greetname's. */
#include "greetname.c"
