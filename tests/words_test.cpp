// A program's words are the tests' table's first: where a program writes
// other words than its row in tests/programs.cpp holds, this test names that
// row by file and line, the words it holds and those written, and every
// other place where the words that changed still stand; the behaviours' tests
// of that program skip themselves, so this is its one failure.
#include "cut.hpp"
#include "behaviours.hpp"

#include <algorithm>
#include <cctype>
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

// Each place beside the tests that gives a word limit, as a phrase in which
// {NAME} stands for NAME's KEEPS in the list of the programs and {NAME+1}
// for one more; white space in the file and the phrase counts as one blank.
struct Stated {
    const char *file;
    const char *phrase;
};
const Stated stated[] = {
    {"README.md", "A name keeps at most {greetname} bytes, a `fullname` field at most {fullname};"},
    {"README.md", "The {greetname}- and {fullname}-byte cut keeps"},
    {"man/greetname.1", "A name keeps at most {greetname} bytes."},
    {"man/greetname.1", "A name of {greetname+1} bytes"},
    {"man/fullname.1", "Each word keeps at most {fullname} bytes."},
    {"man/fullname.1", "A surname of {fullname+1} bytes"},
    {"packaging/README-windows.txt", "A name keeps at most {greetname} bytes and a fullname field {fullname};"},
    {"packaging/README-windows.txt", "The cut at {greetname} or {fullname} bytes keeps"},
};

// The phrase with each program's limit, or with limit for program's alone.
std::string with_limits(std::string phrase, const std::string &program = "", std::size_t limit = 0)
{
    for (const Program &p : programs()) {
        if (!p.keeps || !p.twin.empty())
            continue;
        std::size_t n = p.name == program ? limit : p.keeps;
        for (auto [mark, value] : {std::pair{"{" + p.name + "}", n}, {"{" + p.name + "+1}", n + 1}})
            for (std::size_t at; (at = phrase.find(mark)) != std::string::npos;)
                phrase.replace(at, mark.size(), std::to_string(value));
    }
    return phrase;
}

// The file's text with its white space as single blanks, and where in it
// each of its lines begins.
std::string flattened(const std::string &file, std::vector<std::size_t> *starts = nullptr)
{
    std::string all;
    for (const std::string &line : lines_of(file)) {
        if (starts)
            starts->push_back(all.size());
        for (char c : line + " ")
            if (!std::isspace(static_cast<unsigned char>(c)) || (!all.empty() && all.back() != ' '))
                all += std::isspace(static_cast<unsigned char>(c)) ? ' ' : c;
    }
    return all;
}

std::string blanks_as_one(const std::string &phrase)
{
    std::string s;
    for (char c : phrase)
        if (c != ' ' || (!s.empty() && s.back() != ' '))
            s += c;
    return s;
}

// file:line of each place that gives program's limit as limit.
std::string places(const std::string &program, std::size_t limit)
{
    std::string found;
    for (const Stated &st : stated) {
        if (std::string(st.phrase).find("{" + program) == std::string::npos)
            continue;
        std::vector<std::size_t> starts;
        std::string text = flattened(st.file, &starts);
        std::size_t at = text.find(blanks_as_one(with_limits(st.phrase, program, limit)));
        if (at == std::string::npos)
            continue;
        std::size_t line = std::upper_bound(starts.begin(), starts.end(), at) - starts.begin();
        found += "\n  " + std::string(st.file) + ":" + std::to_string(line);
    }
    return found;
}

// A program of words keeps the bytes of a word that its KEEPS says; where it
// keeps another number, this names the list's line and every place that
// gives the list's number, as the table's test does for words.
class TheList : public testing::TestWithParam<Program> {};

TEST_P(TheList, SaysTheBytesOfAWordItKeeps)
{
    const Program &p = GetParam();
    DIALOGUES_SKIP_IF_WORDS_DIFFER(p);
    const std::string word = letters(4096);
    auto r = harness::run(p.path, {.input = word + " " + word + " " + word + "\n"});
    // Everything before the word: every prompt and the lead of the last line.
    std::string head = harness::text(p.says(""));
    head.resize(head.size() - harness::text("\n").size());
    ASSERT_EQ(r.out.substr(0, head.size()), head) << p.name << " wrote: " << r.out;
    std::size_t kept = r.out.substr(head.size()).find_first_of(" \r\n");
    if (kept == p.keeps)
        return;
    const std::string row = p.twin.empty() ? p.name : p.twin;
    std::size_t line = 0;
    const auto list = lines_of("CMakeLists.txt");
    for (std::size_t i = 0; i < list.size() && !line; i++)
        if (list[i].find(row + " READS KEEPS") != std::string::npos)
            line = i + 1;
    ADD_FAILURE() << p.name << " keeps " << kept << " bytes of a word, and the list of the programs says KEEPS "
                  << p.keeps << ": change CMakeLists.txt:" << line << " first, where the limit changed on purpose"
                  << "\nThe limit " << p.keeps << " stands too in:" << places(row, p.keeps);
}

std::vector<Program> programs_of_words()
{
    std::vector<Program> some;
    for (const Program &p : programs())
        if (p.keeps)
            some.push_back(p);
    return some;
}

INSTANTIATE_TEST_SUITE_P(Limits, TheList, testing::ValuesIn(programs_of_words()), by_name);

// The documentation gives each limit as the list does.
class Stating : public testing::TestWithParam<Stated> {};

TEST_P(Stating, TheLimitsOfTheList)
{
    const Stated &st = GetParam();
    const std::string phrase = blanks_as_one(with_limits(st.phrase));
    EXPECT_NE(flattened(st.file).find(phrase), std::string::npos)
        << st.file << " does not say \"" << phrase << "\", as the list of the programs (KEEPS) has it";
}

INSTANTIATE_TEST_SUITE_P(Docs, Stating, testing::ValuesIn(stated), [](const auto &info) {
    std::string name = std::string(info.param.file) + "_" + std::to_string(info.index);
    for (char &c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return name;
});

} // namespace
} // namespace dialogues
