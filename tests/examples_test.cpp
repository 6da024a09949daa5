// The dialogues that the manual pages and the READMEs show, run: each
// example is typed into its program on a pseudo-terminal, and the screen
// must be the one the page shows, byte for byte, so that a page whose
// example went stale fails, naming the page and the line.
//
// An example is marked as one where it is written:
//
//   man/*.1       a literal display (.Bd -literal) that begins with a line
//                 "$ NAME"; a line ".No TEXT Sy ANSWER" shows TEXT written
//                 and ANSWER typed, in bold;
//   README.md     a fenced block of the console kind (```console), where
//                 each line "$ NAME" begins a dialogue;
//   *.txt         a line "> .\NAME.exe" or "$ bin/NAME", indented, and the
//                 lines indented as it is after it;
//
// and in the last two an answer typed is shown between asterisks at the end
// of its line (`What is your name: *Ann*`). What is typed ends with Enter,
// and a terminal echoes it where it is typed: after the prompt, with its
// line end. A dialogue runs to the next command or the end of its block,
// without the blank lines at its end.
#include "programs.hpp"

#include "harness.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <optional>
#include <ostream>
#include <regex>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace dialogues {
namespace {

using namespace std::chrono_literals;

// A line of an example's screen: what the program writes, then what is typed
// there, if anything, and the page's line it is on.
struct Shown {
    std::string written;
    std::optional<std::string> typed;
    int line;
};

struct Example {
    std::string program;
    int line; // of its command
    std::vector<Shown> screen;
};

// What is wrong with a page, as "page:line: what".
struct Page {
    std::string name; // the test's
    std::string path; // from the source folder
    std::vector<Example> examples = {};
    std::vector<std::string> faults = {};
};

bool is_listed(std::string_view name)
{
    return std::any_of(listed().begin(), listed().end(), [&](const Listed &l) { return l.name == name; });
}

std::string trimmed(std::string_view s)
{
    std::size_t b = s.find_first_not_of(' ');
    std::size_t e = s.find_last_not_of(' ');
    return b == std::string_view::npos ? "" : std::string(s.substr(b, e - b + 1));
}

// The name a command line runs, if it is a command: "$ NAME" or
// "$ bin/NAME", with a comment after it, or "> .\NAME.exe"; empty when the
// line is none.
std::string command_of(std::string_view line)
{
    std::string l = trimmed(line);
    if (l.starts_with("$ ")) {
        l = trimmed(l.substr(2, l.find(" #") == std::string::npos ? std::string::npos : l.find(" #") - 2));
        return l.starts_with("bin/") ? l.substr(4) : l;
    }
    if (l.starts_with("> .\\") && l.ends_with(".exe"))
        return l.substr(4, l.size() - 8);
    return "";
}

// A line of a plain text example: an answer typed is between asterisks at
// its end.
Shown plain_line(std::string_view text, int line)
{
    std::size_t open = text.rfind(" *");
    if (text.size() > 2 && text.ends_with('*') && open != std::string_view::npos && open + 2 < text.size() - 1)
        return {std::string(text.substr(0, open + 1)), std::string(text.substr(open + 2, text.size() - open - 3)),
                line};
    return {std::string(text), std::nullopt, line};
}

// mdoc's escapes that the examples use, or nothing where another is there.
std::optional<std::string> unescaped(std::string_view s)
{
    std::string out;
    for (std::size_t i = 0; i < s.size(); i++) {
        if (s[i] != '\\') {
            out += s[i];
            continue;
        }
        if (++i == s.size())
            return std::nullopt;
        switch (s[i]) {
        case '&': break;
        case ' ': out += ' '; break;
        case 'e': out += '\\'; break;
        case '-': out += '-'; break;
        default: return std::nullopt;
        }
    }
    return out;
}

void add(Page &page, Example &example, bool &open)
{
    while (!example.screen.empty() && example.screen.back().written.empty() && !example.screen.back().typed)
        example.screen.pop_back();
    if (open)
        page.examples.push_back(example);
    open = false;
}

// Reads the examples of a page, and the lines that look like one but are not
// marked as one, or are marked but cannot be run.
Page read_page(Page page)
{
    const std::vector<std::string> lines = lines_of(page.path);
    if (lines.empty())
        page.faults.push_back(page.path + ": cannot read it, or it is empty");
    const bool mdoc = page.path.ends_with(".1");
    const bool markdown = page.path.ends_with(".md");
    auto fault = [&](int line, const std::string &what) {
        page.faults.push_back(page.path + ":" + std::to_string(line) + ": " + what);
    };

    bool in_block = false; // a marked block
    bool open = false;     // a dialogue in it
    std::size_t indent = 0;
    Example example;
    for (std::size_t i = 0; i < lines.size(); i++) {
        const std::string &text = lines[i];
        const int no = static_cast<int>(i + 1);
        const std::string name = command_of(text);
        // The end of a block.
        if (in_block) {
            bool ends = mdoc ? text == ".Ed"
                      : markdown ? text == "```"
                                 : !text.empty() && (text.size() < indent || text.substr(0, indent) != std::string(indent, ' '));
            if (ends) {
                add(page, example, open);
                in_block = false;
                if (mdoc || markdown)
                    continue;
            }
        }
        // The start of one.
        if (!in_block) {
            if (mdoc && text.starts_with(".Bd -literal") && i + 1 < lines.size() && !command_of(lines[i + 1]).empty()) {
                in_block = true;
                continue;
            }
            if (markdown && text == "```console") {
                in_block = true;
                continue;
            }
            if (!mdoc && !markdown && !name.empty() && is_listed(name)) {
                in_block = true;
                indent = text.find_first_not_of(' ');
            } else {
                if (!name.empty() && is_listed(name))
                    fault(no, "a run of " + name + " not marked as an example, so never checked");
                continue;
            }
        }
        if (!name.empty()) {
            add(page, example, open);
            if (!is_listed(name)) {
                fault(no, "\"" + trimmed(text) + "\" runs no listed program alone");
                continue;
            }
            example = {name, no, {}};
            open = true;
            continue;
        }
        if (!open) {
            if (!trimmed(text).empty())
                fault(no, "an example's line before its command");
            continue;
        }
        if (mdoc) {
            if (text.starts_with(".")) {
                std::size_t sy = text.find(" Sy ");
                std::optional<std::string> written, typed;
                if (text.starts_with(".No ") && sy != std::string::npos) {
                    written = unescaped(trimmed(text.substr(4, sy - 4)));
                    typed = unescaped(trimmed(text.substr(sy + 4)));
                }
                if (!written || !typed) {
                    fault(no, "an example's line is plain text or \".No TEXT Sy ANSWER\": " + text);
                    open = false;
                    continue;
                }
                example.screen.push_back({*written + " ", *typed, no});
            } else if (std::optional<std::string> plain = unescaped(text)) {
                example.screen.push_back({*plain, std::nullopt, no});
            } else {
                fault(no, "an escape that examples do not use: " + text);
                open = false;
            }
        } else {
            example.screen.push_back(plain_line(text.substr(std::min(indent, text.size())), no));
        }
    }
    if (in_block) {
        if (mdoc || markdown)
            fault(static_cast<int>(lines.size()), "an example's block is never closed");
        add(page, example, open);
    }
    return page;
}

std::vector<Page> pages()
{
    std::vector<Page> all = {{"README_md", "README.md"},
                             {"packaging_README_windows_txt", "packaging/README-windows.txt"},
                             {"packaging_README_linux_txt", "packaging/README-linux.txt"}};
    for (const Listed &l : listed())
        if (l.twin.empty())
            all.push_back({"man_" + l.name + "_1", "man/" + l.name + ".1"});
    for (Page &p : all)
        p = read_page(p);
    return all;
}

const std::vector<Page> &the_pages()
{
    static const std::vector<Page> all = pages();
    return all;
}

// What a terminal shows of bytes written or echoed: "\n" as "\r\n".
std::string on_screen(std::string_view bytes)
{
    std::string shown;
    for (char c : bytes) {
        if (c == '\n')
            shown += '\r';
        shown += c;
    }
    return shown;
}

std::string as_shown(std::string_view s)
{
    std::string q;
    for (char c : s)
        q += c == '\r' ? std::string() : c == '\n' ? std::string("\\n") : std::string(1, c);
    return "\"" + q + "\"";
}

// Waits until the screen shows want, and no longer than it can: false as
// soon as it shows something else.
bool reaches(harness::Session &s, const std::string &want)
{
    return s.wait_for_screen(want);
}

// The page's line where the screen first differs from the page.
std::string where_it_differs(const Page &page, const Example &e, const std::string &screen)
{
    std::istringstream got(screen);
    for (const Shown &l : e.screen) {
        std::string line;
        bool more = static_cast<bool>(std::getline(got, line));
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        std::string shown = l.written + l.typed.value_or("");
        if (!more || line != shown)
            return page.path + ":" + std::to_string(l.line) + ": the page shows " + as_shown(shown) + ", and " +
                   e.program + " " + (more ? "writes " + as_shown(line) : "writes no such line");
    }
    return page.path + ":" + std::to_string(e.screen.empty() ? e.line : e.screen.back().line) + ": " +
           e.program + " writes more after the page's last line: " + as_shown(screen);
}

void PrintTo(const Page &page, std::ostream *os)
{
    *os << page.path;
}

class Examples : public testing::TestWithParam<Page> {};

// Run on a terminal, as a reader of the page would; Wine's console is no
// terminal of ours, so the Windows programs are not run so (the name ends
// in OnTerminal, as the suite leaves those out for them).
TEST_P(Examples, RunOnTerminal)
{
    const Page &page = GetParam();
    for (const std::string &f : page.faults)
        ADD_FAILURE() << f;
    for (const Example &e : page.examples) {
        const Listed &l = *std::find_if(listed().begin(), listed().end(),
                                        [&](const Listed &x) { return x.name == e.program; });
        harness::Session s(l.path, harness::Session::Kind::terminal);
        std::string screen;
        bool fine = true;
        for (const Shown &line : e.screen) {
            screen += on_screen(line.written);
            if (line.typed) {
                if (!reaches(s, screen)) {
                    fine = false;
                    break;
                }
                s.send(*line.typed + "\n");
                screen += on_screen(*line.typed);
            }
            screen += on_screen("\n");
        }
        // A program that is shown a prompt too few waits for it in vain.
        bool ended = fine && s.ended();
        if (!fine || s.output() != screen) {
            ADD_FAILURE() << where_it_differs(page, e, s.output()) << " (the example that begins at line " << e.line
                          << ")";
            continue;
        }
        EXPECT_TRUE(ended) << page.path << ":" << e.line << ": " << e.program << " still waits after the example";
        EXPECT_EQ(s.status(), 0) << page.path << ":" << e.line << ": " << e.program << ": " << s.told();
    }
}

INSTANTIATE_TEST_SUITE_P(Pages, Examples, testing::ValuesIn(the_pages()),
                         [](const auto &info) { return info.param.name; });

bool shows(const Page &page, std::string_view program)
{
    return std::any_of(page.examples.begin(), page.examples.end(), [&](const Example &e) { return e.program == program; });
}

bool holds_line(const std::string &path, const std::string &begins)
{
    auto lines = lines_of(path);
    return std::any_of(lines.begin(), lines.end(), [&](const std::string &l) { return l.starts_with(begins); });
}

bool holds_word(const std::string &path, const std::string &word)
{
    for (const std::string &l : lines_of(path))
        for (std::size_t at = l.find(word); at != std::string::npos; at = l.find(word, at + 1)) {
            auto letter = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
            if ((at == 0 || !letter(l[at - 1])) && (at + word.size() == l.size() || !letter(l[at + word.size()])))
                return true;
        }
    return false;
}

// Every listed program is in the words written about the programs: the
// README's table, the Windows README's list, the Debian package's
// description, NEWS; and, unless its twin's stand for it, its dialogue is an
// example in the README and in its manual page.
TEST(TheDocs, NameEveryProgram)
{
    const Page &readme = the_pages().front();
    for (const Listed &l : listed()) {
        if (!holds_line("README.md", "| `" + l.name + "`"))
            ADD_FAILURE() << l.name << " has no row in README.md's table of the programs (\"| `" << l.name << "` |\")";
        if (!holds_line("packaging/README-windows.txt", "  " + l.name + ".exe "))
            ADD_FAILURE() << l.name << " is not in packaging/README-windows.txt's list of the programs (\"  "
                          << l.name << ".exe ...\")";
        if (!holds_line("packaging/README-linux.txt", "  " + l.name + " "))
            ADD_FAILURE() << l.name << " is not in packaging/README-linux.txt's list of the programs (\"  "
                          << l.name << " ...\")";
        if (!holds_word("debian/control", l.name))
            ADD_FAILURE() << l.name << " is not named in the package's description, debian/control";
        if (!holds_word("NEWS", l.name))
            ADD_FAILURE() << l.name << " is not named in NEWS, whose entry for the version that brings it says so";
        if (!l.twin.empty()) {
            // A twin without a page of its own is given its twin's.
            std::string own = "man/" + l.name + ".1", twins = "man/" + l.twin + ".1";
            if (lines_of(own).empty() && !holds_line(twins, ".Nm " + l.name))
                ADD_FAILURE() << l.name << " has no manual page: neither " << own << " nor a line \".Nm " << l.name
                              << "\" in its twin's, " << twins;
            continue;
        }
        bool paged = !lines_of("man/" + l.name + ".1").empty();
        if (!paged)
            ADD_FAILURE() << l.name << " has no manual page: man/" << l.name << ".1";
        if (!shows(readme, l.name))
            ADD_FAILURE() << l.name << " has no example in README.md's dialogues (```console, \"$ " << l.name << "\")";
        auto page = std::find_if(the_pages().begin(), the_pages().end(),
                                 [&](const Page &p) { return p.path == "man/" + l.name + ".1"; });
        if (paged && page != the_pages().end() && !shows(*page, l.name))
            ADD_FAILURE() << l.name << " has no example in man/" << l.name << ".1 (.Bd -literal, \"$ " << l.name
                          << "\")";
    }
}

// The number of the programs, where the words count them: "Eight small
// ..." in the README and the package's description, and "the five programs
// that read".
TEST(TheDocs, CountThePrograms)
{
    const std::vector<std::string> numbers = {"zero", "one", "two", "three", "four", "five", "six",
                                              "seven", "eight", "nine", "ten", "eleven", "twelve"};
    std::string any;
    for (const std::string &n : numbers)
        any += (any.empty() ? "" : "|") + n;
    const std::regex counted("(^|[^a-z])(" + any + ")( small| programs that read)");
    const std::size_t readers =
        std::count_if(listed().begin(), listed().end(), [](const Listed &l) { return l.reads; });
    for (const std::string path : {"README.md", "debian/control", "packaging/README-linux.txt"}) {
        auto lines = lines_of(path);
        for (std::size_t i = 0; i < lines.size(); i++) {
            std::string line = lines[i];
            std::transform(line.begin(), line.end(), line.begin(), [](unsigned char c) { return std::tolower(c); });
            for (std::sregex_iterator m(line.begin(), line.end(), counted), end; m != end; ++m) {
                bool all = (*m)[3] == " small";
                std::size_t want = all ? listed().size() : readers;
                if (std::find(numbers.begin(), numbers.end(), (*m)[2].str()) - numbers.begin() != std::ptrdiff_t(want))
                    ADD_FAILURE() << path << ":" << i + 1 << ": says " << (*m)[2] << (*m)[3] << ", and there are "
                                  << want << (all ? " listed programs" : " that read");
            }
        }
    }
}

// The cells of each row of the tables in a file: "| a | b |" as {"a", "b"}.
std::vector<std::vector<std::string>> rows_of(const std::string &path)
{
    std::vector<std::vector<std::string>> rows;
    for (const std::string &line : lines_of(path)) {
        if (!line.starts_with("| "))
            continue;
        std::vector<std::string> row;
        for (std::size_t at = 1, bar; (bar = line.find(" |", at)) != std::string::npos; at = bar + 2)
            row.push_back(line.substr(at + 1, bar - at - 1));
        rows.push_back(row);
    }
    return rows;
}

// Every architecture of cmake/presets/ is where the docs list them: among
// CMakePresets.json's includes, in the README's table of the workflows, and
// in docs/building.md's tables of what each preset needs, its row naming
// the packages that its toolchain file names, and of the architectures.
TEST(TheDocs, NameEveryArchitecture)
{
    const std::string marker = "\"toolchainFile\": \"${sourceDir}/";
    auto readme = rows_of("README.md"), building = rows_of("docs/building.md");
    std::size_t found = 0;
    for (const auto &entry : std::filesystem::directory_iterator(DIALOGUES_SOURCE_DIR "/cmake/presets")) {
        const std::string name = entry.path().stem().string();
        const std::string preset = "`" + name + "`", file = "cmake/presets/" + name + ".json";
        std::string toolchain, packages;
        for (const std::string &line : lines_of(file))
            if (std::size_t at = line.find(marker); at != std::string::npos)
                toolchain = line.substr(at + marker.size(), line.find('"', at + marker.size()) - at - marker.size());
        if (toolchain.empty())
            continue; // linux-cross.json, which they share
        found++;
        std::string triplet, qemu;
        for (const std::string &line : lines_of(toolchain)) {
            if (std::size_t at = line.find("apt-get install "); line.starts_with("#") && at != std::string::npos)
                packages = line.substr(at + 16);
            if (line.starts_with("set(dialogues_triplet ") && line.ends_with(")"))
                triplet = line.substr(22, line.size() - 23);
            if (line.starts_with("set(dialogues_qemu ") && line.ends_with(")") && line != "set(dialogues_qemu \"\")")
                qemu = line.substr(19, line.size() - 20);
        }
        // The package that the build asks for by its triplet, CI installs by this line.
        EXPECT_NE((" " + packages + " ").find(" g++-" + triplet + " "), std::string::npos)
            << toolchain << ", the toolchain of " << file << ", names no g++-TRIPLET on its line "
            << "\"Debian and Ubuntu: apt-get install ...\", for its triplet " << triplet;
        EXPECT_TRUE(holds_word("CMakePresets.json", file))
            << file << " is not among CMakePresets.json's includes";
        EXPECT_TRUE(std::any_of(readme.begin(), readme.end(), [&](const auto &r) {
            return !r.empty() && r[0].find(preset) != std::string::npos;
        })) << preset << " has no row in README.md's table of the workflows";
        auto needs = std::find_if(building.begin(), building.end(), [&](const auto &r) {
            return r.size() > 1 && r[0].starts_with(preset) && r[1].find("apt-get install") != std::string::npos;
        });
        if (needs == building.end()) {
            ADD_FAILURE() << preset << " has no row in docs/building.md's table of what each preset needs";
        } else {
            std::string named = " " + (*needs)[1] + " ";
            std::replace(named.begin(), named.end(), '`', ' ');
            std::istringstream words(packages);
            for (std::string package; words >> package;)
                EXPECT_NE(named.find(" " + package + " "), std::string::npos)
                    << "docs/building.md: the row of " << preset << " does not name " << package << ", which "
                    << toolchain << " names";
        }
        auto tested = std::find_if(building.begin(), building.end(), [&](const auto &r) {
            return r.size() > 1 && r[1].starts_with(preset);
        });
        if (tested == building.end())
            ADD_FAILURE() << preset << " has no row in docs/building.md's table of the architectures";
        else if (!qemu.empty()) {
            EXPECT_NE(tested->back().find("`" + qemu + "`"), std::string::npos)
                << "docs/building.md: the row of " << preset << " in the table of the architectures does not name "
                << qemu << ", which " << toolchain << " runs its programs under";
        }
    }
    EXPECT_GT(found, 0u) << "no architecture in cmake/presets/";
    // Each architecture that CI cross-builds the Debian package for has its
    // row in the table of what checksec reports.
    for (const std::string &line : lines_of(".ci/cross-deb-architectures")) {
        if (line.starts_with("#"))
            continue;
        std::istringstream words(line);
        for (std::string arch; words >> arch;)
            EXPECT_TRUE(std::any_of(building.begin(), building.end(), [&](const auto &r) {
                return !r.empty() && r[0].starts_with("Debian package, " + arch + " ");
            })) << arch << ", in .ci/cross-deb-architectures, has no row \"Debian package, " << arch
                << "\" in docs/building.md's table of what checksec reports";
    }
}

// A text a manual page quotes in its running text with its closing blank
// shown (".Ql What is your name:\\ \\&") is one of its program's words: a
// prompt, without the line end a prompt may start with, or the lead of its
// last line. So a prompt changed in the program and not on its page fails,
// naming the page's line.
TEST(TheDocs, QuoteTheProgramsWords)
{
    for (const Listed &l : listed()) {
        auto row = std::find_if(programs().begin(), programs().end(), [&](const Program &p) { return p.name == l.name; });
        if (!l.twin.empty() || row == programs().end())
            continue; // a program without its row is named by TheList's tests
        const std::string path = "man/" + l.name + ".1";
        const Program &p = *row;
        std::vector<std::string> words = {p.lead};
        for (const std::string &prompt : p.prompts)
            words.push_back(prompt.starts_with('\n') ? prompt.substr(1) : prompt);
        auto lines = lines_of(path);
        for (std::size_t i = 0; i < lines.size(); i++) {
            const std::string &line = lines[i];
            std::size_t blank = line.find("\\ \\&");
            if (!line.starts_with(".Ql ") || blank == std::string::npos)
                continue;
            std::string quoted = line.substr(4, blank - 4) + " ";
            if (std::find(words.begin(), words.end(), quoted) == words.end())
                ADD_FAILURE() << path << ":" << i + 1 << ": quotes \"" << quoted << "\", which " << l.name
                              << " does not write";
        }
    }
}

} // namespace
} // namespace dialogues
