// Writes the programs' words for the floors, as a C header, from the tests'
// table of the dialogues, where they are stated once: for each row, NAME's
// prompts as NAME_prompt_0, NAME_prompt_1, ..., and the lead of its last
// line as NAME_lead, each a string literal. Run by the build as
//
//   texts OUTPUT
#include "programs.hpp"

#include <cstdio>
#include <fstream>
#include <string>

namespace {

std::string literal(const std::string &bytes)
{
    std::string c = "\"";
    for (unsigned char b : bytes) {
        if (b == '"' || b == '\\') {
            c += '\\';
            c += static_cast<char>(b);
        } else if (b == '\n') {
            c += "\\n";
        } else if (b < 0x20 || b >= 0x7f) {
            // Octal, in full, so that a digit after it stays a digit.
            char octal[5];
            std::snprintf(octal, sizeof octal, "\\%03o", b);
            c += octal;
        } else {
            c += static_cast<char>(b);
        }
    }
    return c + "\"";
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: texts OUTPUT\n");
        return 2;
    }
    std::ofstream out(argv[1]);
    out << "/* Made by the build from tests/programs.cpp's table (bench/texts.cpp). */\n";
    for (const dialogues::Program &p : dialogues::table()) {
        for (std::size_t i = 0; i < p.prompts.size(); i++)
            out << "#define " << p.name << "_prompt_" << i << " " << literal(p.prompts[i]) << "\n";
        out << "#define " << p.name << "_lead " << literal(p.lead) << "\n";
    }
    out.close();
    return out ? 0 : 1;
}
