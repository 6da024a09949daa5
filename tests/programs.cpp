/*
 * Holds the fixed words of each dialogue and joins them into expected outputs; path, reads and
 * twin stay at their defaults here, and programs() fills them in on its copies.
 */
#include "programs.hpp"

namespace dialogues {

std::string Program::says(std::string_view last) const
{
    std::string all;
    for (const std::string &prompt : prompts)
        all += prompt;
    // For sumfront, "5" gives "a = b = summa: 5\n": typed line ends are no part of the output.
    return all + lead + std::string(last) + "\n";
}

const std::vector<Program> &table()
{
    // Built on the first call, so constants initialized before main in other test files can use
    // it.
    static const std::vector<Program> all = {
        {"hellotext", {}, "Hello C++", "", "", 0, 1},
        {"greetname", {"What is your name: "}, "Hello: ", "Ann\n", "Ann", 0, 2},
        {"countten", {}, "0\n1\n2\n3\n4\n5\n6\n7\n8\n9", "", "", 0, 10},
        {"fullname", {"Your surname: ", "\nYour name: ", "\nYour patronymic name: "}, "\n",
         "Petrov\nIvan\nSergeevich\n", "Petrov Ivan Sergeevich", 0, 4},
        {"sumfront", {"a = ", "b = "}, "summa: ", "2\n3\n", "5", 0, 3},
        {"stackflip", {}, "ovaT si eman yM", "", "", 0, 1},
    };
    return all;
}

} // namespace dialogues
