// countten: writes the integers 0 to 9, one per line.
#include <cstdint>
#include <iostream>

int main()
{
    std::int16_t i;

    for (i = 0; i != 10; i++)
        std::cout << i << '\n' << std::flush;
    return std::cout ? 0 : 1;
}
