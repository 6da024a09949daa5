// The reference for start-up (bench/run): a C++ program that does nothing,
// built and linked as the programs are, so that it pays what each of them
// pays before its first statement and no more.
#include <iostream>

int main()
{
    // Named, not written to: libc++ links its standard streams into a
    // program, and sets them up as it starts, only when the program uses one.
    return std::cout ? 0 : 1;
}
