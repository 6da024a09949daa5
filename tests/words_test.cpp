// A program's words are the tests' table's first: where a program writes
// other words than its row in tests/programs.cpp holds, this test names that
// row by file and line, the words it holds and those written, and every
// other place where the words that changed still stand; the drivers' tests
// of that program skip themselves, so this is its one failure.
#include "drivers.hpp"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace dialogues {
namespace {

// The bytes as a C++ string literal would write them.
std::string shown(const std::string &bytes)
{
    std::string s = "\"";
    for (char c : bytes)
        s += c == '\n' ? std::string("\\n") : c == '"' ? std::string("\\\"") : std::string(1, c);
    return s + "\"";
}

std::string trimmed(const std::string &s)
{
    std::size_t from = s.find_first_not_of(" \n"), to = s.find_last_not_of(" \n");
    return from == std::string::npos ? "" : s.substr(from, to - from + 1);
}

// The files that quote a program's words, besides its own source and the
// table: the other programs (a twin's copy among them), the pages, and the
// READMEs.
std::vector<std::string> quoting()
{
    std::vector<std::string> files;
    for (const char *folder : {"programs", "man"})
        for (const auto &entry : std::filesystem::directory_iterator(std::string(DIALOGUES_SOURCE_DIR "/") + folder))
            files.push_back(std::string(folder) + "/" + entry.path().filename().string());
    std::sort(files.begin(), files.end());
    for (const char *file : {"README.md", "packaging/README-windows.txt", "packaging/README-linux.txt"})
        files.push_back(file);
    return files;
}

// Named after its program, so that the mutation check, which runs a
// program's tests by its name, runs this one too.
class TheTable : public testing::TestWithParam<Program> {};

TEST_P(TheTable, HoldsTheWordsItWrites)
{
    const Program &p = GetParam();
    const std::string *written = words_differ(p);
    if (!written)
        return;
    const std::string row = p.twin.empty() ? p.name : p.twin;
    const auto table_lines = lines_of("tests/programs.cpp");
    std::size_t line = 0;
    for (std::size_t i = 0; i < table_lines.size() && !line; i++)
        if (table_lines[i].find("{\"" + row + "\",") != std::string::npos)
            line = i + 1;
    std::string said = p.name + " writes other words than its row in the tests' table holds: "
                       "change tests/programs.cpp:" + std::to_string(line) +
                       " first, where they changed on purpose\n  the row holds: " +
                       shown(harness::text(p.output())) + "\n  " + p.name + " wrote:  " + shown(*written);
    // Each of the row's words that the program no longer writes, wherever
    // else it stands.
    std::vector<std::string> words = p.prompts;
    words.push_back(p.lead);
    const std::vector<std::string> files = quoting();
    for (const std::string &w : words) {
        std::string word = trimmed(w);
        if (word.empty() || written->find(word) != std::string::npos)
            continue;
        std::string places;
        for (const std::string &file : files) {
            if (file == "programs/" + p.name + ".cpp")
                continue;
            auto lines = lines_of(file);
            bool dated = false;
            for (std::size_t i = 0; i < lines.size(); i++) {
                if (lines[i].find(word) == std::string::npos)
                    continue;
                places += "\n  " + file + ":" + std::to_string(i + 1);
                if (file.starts_with("man/") && !dated)
                    places += " (and the page's .Dd date, which man/check-dates then asks to be the day of the change)";
                dated = file.starts_with("man/");
            }
        }
        if (!places.empty())
            said += "\nThe words " + shown(word) + " stand too in:" + places;
    }
    ADD_FAILURE() << said;
}

INSTANTIATE_TEST_SUITE_P(All, TheTable, testing::ValuesIn(programs()), by_name);

} // namespace
} // namespace dialogues
