#include "programs.hpp"

#include "harness.hpp"

#include <fstream>
#include <stdexcept>

namespace dialogues {

const std::vector<Listed> &listed()
{
    // Each program's name, path, whether it reads, its twin and its word
    // limit, from the build, in the form {"name", "path", true, "twin", 19},
    // ...; the path of a
    // program built elsewhere is its file's name in the folder of them.
    static const std::vector<Listed> all = [] {
        std::vector<Listed> some = {DIALOGUES_LISTED};
        if (DIALOGUES_TEST_ELSEWHERE) {
            std::string folder = harness::given("DIALOGUES_TEST_PROGRAMS_DIR", DIALOGUES_TEST_PROGRAMS_DIR);
            for (Listed &l : some)
                l.path = folder.empty() ? l.path : folder + "/" + l.path;
        }
        return some;
    }();
    return all;
}


const std::vector<Program> &programs()
{
    static const std::vector<Program> all = [] {
        std::vector<Program> some;
        for (const Listed &l : listed())
            for (const Program &row : table())
                if (row.name == (l.twin.empty() ? l.name : l.twin)) {
                    Program p = row;
                    p.name = l.name;
                    p.path = l.path;
                    p.reads = l.reads;
                    p.twin = l.twin;
                    p.keeps = l.keeps;
                    some.push_back(p);
                }
        return some;
    }();
    return all;
}

const Program &program(std::string_view name)
{
    for (const Program &p : programs())
        if (p.name == name)
            return p;
    throw std::invalid_argument("no program " + std::string(name) + " among the listed ones with a row");
}

std::vector<std::string> lines_of(const std::string &path)
{
    std::ifstream in(DIALOGUES_SOURCE_DIR "/" + path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

std::vector<const Program *> with_twins(std::string_view name)
{
    program(name); // which must be there
    std::vector<const Program *> some;
    for (const Program &p : programs())
        if (p.name == name || p.twin == name)
            some.push_back(&p);
    return some;
}

} // namespace dialogues
