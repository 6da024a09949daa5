// The routines that several programs copy, each program being whole in its
// own file, stay the same in every copy: a routine defined in more than one
// program, with the comment above it, has the same text in each, so that a
// fix made to one copy alone fails here, naming the routine and the files.
// tests/mutate leaves this test out, since a mutant differs from the other
// copies by its very nature, and is judged by the dialogues alone.
#include "programs.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace dialogues {
namespace {

struct Routine {
    std::string file;
    std::vector<std::string> lines; // the comment above it, then its definition
};

bool is_comment(const std::string &line)
{
    return line.starts_with("//");
}

// The routines that a program's file (programs/NAME.cpp) defines, other
// than main, by their names. In the programs' layout a definition begins at
// the start of a line, its body opens with a line "{" and ends at the next
// line "}".
std::map<std::string, Routine> routines_of(const std::string &file)
{
    std::ifstream in(DIALOGUES_SOURCE_DIR "/" + file);
    EXPECT_TRUE(in) << "cannot read " << file;
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);

    std::map<std::string, Routine> found;
    for (std::size_t open = 1; open < lines.size(); open++) {
        if (lines[open] != "{")
            continue;
        // The heading: the lines back to the one that begins it.
        std::size_t begin = open - 1;
        while (begin > 0 && !lines[begin].empty() && (lines[begin][0] == ' ' || lines[begin][0] == '\t'))
            begin--;
        const std::string &heading = lines[begin];
        std::size_t paren = heading.find('(');
        if (paren == std::string::npos || is_comment(heading))
            continue;
        std::size_t name_end = heading.find_last_not_of(' ', paren - 1) + 1;
        std::size_t name_begin = heading.find_last_of(" *&", name_end - 1) + 1;
        std::string name = heading.substr(name_begin, name_end - name_begin);
        std::size_t close = open;
        while (close < lines.size() && lines[close] != "}")
            close++;
        EXPECT_LT(close, lines.size()) << file << ": " << name << " has no line \"}\" that ends it";
        std::size_t first = begin;
        while (first > 0 && is_comment(lines[first - 1]))
            first--;
        if (name != "main")
            found[name] = {file, {lines.begin() + static_cast<std::ptrdiff_t>(first),
                                  lines.begin() + static_cast<std::ptrdiff_t>(std::min(close + 1, lines.size()))}};
        open = close;
    }
    return found;
}

TEST(Copies, AreTheSameInEveryProgram)
{
    std::map<std::string, std::vector<Routine>> copies;
    for (const Listed &l : listed())
        for (auto &[name, routine] : routines_of("programs/" + l.name + ".cpp"))
            copies[name].push_back(routine);
    for (const auto &[name, all] : copies) {
        const Routine &first = all.front();
        for (const Routine &other : all) {
            if (other.lines == first.lines)
                continue;
            std::size_t at = 0;
            while (at < first.lines.size() && at < other.lines.size() && first.lines[at] == other.lines[at])
                at++;
            auto line = [&](const Routine &r) { return at < r.lines.size() ? r.lines[at] : "(its end)"; };
            ADD_FAILURE() << name << " differs between " << first.file << " and " << other.file
                          << ", from line " << at + 1 << " of the routine and the comment above it:\n  "
                          << line(first) << "\nin the one, and\n  " << line(other) << "\nin the other";
        }
    }
}

} // namespace
} // namespace dialogues
