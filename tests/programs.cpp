#include "programs.hpp"

#include <stdexcept>

namespace dialogues {

std::string Program::says(std::string_view last) const
{
    std::string all;
    for (const std::string &prompt : prompts)
        all += prompt;
    return all + lead + std::string(last) + "\n";
}

const std::vector<Program> &programs()
{
    static const std::vector<Program> all = {
        {"hellotext", HELLOTEXT, false, {}, "Hello C++", "", "", 0, 1},
        {"greetname", GREETNAME, true, {"What is your name: "}, "Hello: ", "Ann\n", "Ann", 0, 2},
        {"greetfunc", GREETFUNC, true, {"What is your name: "}, "Hello: ", "Ann\n", "Ann", 0, 2},
        {"countten", COUNTTEN, false, {}, "0\n1\n2\n3\n4\n5\n6\n7\n8\n9", "", "", 0, 10},
        {"fullname", FULLNAME, true, {"Your surname: ", "\nYour name: ", "\nYour patronymic name: "}, "\n",
         "Petrov\nIvan\nSergeevich\n", "Petrov Ivan Sergeevich", 0, 4},
        {"sumfront", SUMFRONT, true, {"a = ", "b = "}, "summa: ", "2\n3\n", "5", 0, 3},
        {"sumback", SUMBACK, true, {"a = ", "b = "}, "summa: ", "2\n3\n", "5", 0, 3},
        {"stackflip", STACKFLIP, false, {}, "ovaT si eman yM", "", "", 0, 1},
    };
    return all;
}

const Program &program(std::string_view name)
{
    for (const Program &p : programs())
        if (p.name == name)
            return p;
    throw std::invalid_argument("no program " + std::string(name));
}

} // namespace dialogues
