// hellotext: writes the line "Hello C++".
#include <iostream>

int main()
{
    std::cout << "Hello C++\n";
    // Flushed here rather than at exit, so that a failed write shows in the status.
    return std::cout.flush() ? 0 : 1;
}
