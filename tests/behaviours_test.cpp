#include "behaviours.hpp"

#include <map>
#include <optional>
#include <tuple>

namespace dialogues {
namespace {

using namespace std::chrono_literals;

using harness::Input;
using harness::Output;
using harness::run;
using harness::Session;
using harness::text;

// The program's output as a terminal shows it, its line ends made "\r\n";
// what is typed shows so too, but for the end-of-file key, which shows not.
std::string on_screen(std::string_view bytes)
{
    std::string shown;
    for (char c : bytes) {
        if (c == '\n')
            shown += '\r';
        if (c != end_of_file)
            shown += c;
    }
    return shown;
}

// Types keys into the session: end_of_file as the key, the rest as text.
void type(Session &s, std::string_view keys)
{
    for (std::size_t at = 0; at <= keys.size();) {
        std::size_t key = std::min(keys.find(end_of_file, at), keys.size());
        if (key > at)
            s.send(keys.substr(at, key - at));
        if (key < keys.size())
            s.close_input();
        at = key + 1;
    }
}

std::string exits(int status)
{
    return "exit " + std::to_string(status);
}

} // namespace

const std::string *words_differ(const Program &p)
{
    static std::map<std::string, std::optional<std::string>> seen;
    auto [at, fresh] = seen.try_emplace(p.name);
    if (fresh) {
        // A run that did not end says nothing of the words: the test that
        // asked fails on it, naming the wait.
        auto r = run(p.path, {.input = p.answer});
        if (!r.timed_out && r.out != text(p.output()))
            at->second = r.out;
    }
    return at->second ? &*at->second : nullptr;
}

std::vector<Failing> read_failures(const std::vector<ReadFailure> &rows)
{
    std::vector<Failing> all;
    for (const ReadFailure &r : rows)
        for (auto [in, where] : {std::pair{Input::pipe, "pipe"}, {Input::file, "file"}})
            for (int read = 1; read <= 2; read++)
                for (auto [error, last, how] : {std::tuple{"EIO", read, "eio"},
                                                {"EAGAIN", read, "eagain"},
                                                {"EAGAIN", read + 1, "eagain_twice"}})
                    all.push_back({r.name + "_" + where + "_" + how + "_at_read_" + std::to_string(read),
                                   r.program, {"read", error, read, last}, in, r});
    return all;
}

std::vector<Failing> write_failures()
{
    std::vector<Failing> all;
    for (const Program &p : programs())
        for (int write = 1; write <= p.writes; write++)
            for (auto [error, how] : {std::pair{"EIO", "eio"}, {"EAGAIN", "eagain"}})
                all.push_back({p.name + "_" + how + "_at_write_" + std::to_string(write), &p,
                               {"write", error, write, write}});
    return all;
}

std::vector<Program> programs_that_read(bool reads)
{
    std::vector<Program> some;
    for (const Program &p : programs())
        if (p.reads == reads)
            some.push_back(p);
    return some;
}

TEST_P(Runs, WholeOutputAndStatus)
{
    const Dialogue &d = GetParam();
    DIALOGUES_SKIP_IF_WORDS_DIFFER(*d.program);
    auto r = run(d.program->path, {.input = d.input, .out = d.out});
    EXPECT_EQ(r.out, text(d.program->says(d.result))) << harness::told(r);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(harness::ending(r), exits(d.status)) << harness::told(r);
}

// All of the answers come with the first, so no later prompt may wait.
TEST_P(AnswersOnOneLine, NoLaterPromptWaits)
{
    const Dialogue &d = GetParam();
    DIALOGUES_SKIP_IF_WORDS_DIFFER(*d.program);
    Session s(d.program->path);
    ASSERT_TRUE(s.wait_for_screen(d.program->prompts.front())) << s.output();
    s.send(d.input);
    ASSERT_TRUE(s.ended()) << "waited for more answers after " << d.input;
    EXPECT_EQ(s.output(), text(d.program->says(d.result))) << s.told();
    EXPECT_EQ(s.errors(), "");
    EXPECT_EQ(s.status(), d.status) << s.told();
}

// Each prompt is on the screen, flushed, before its answer is typed, and the
// program waits for that answer; it needs no end of input to finish.
TEST_P(Prompts, EachWaitsForItsAnswer)
{
    const Typed &t = GetParam();
    DIALOGUES_SKIP_IF_WORDS_DIFFER(*t.program);
    const Program &p = *t.program;
    Session s(p.path);
    std::string screen;
    for (std::size_t i = 0; i < t.keys.size(); i++) {
        screen += p.prompts.at(i);
        ASSERT_TRUE(s.wait_for_screen(text(screen))) << s.output();
        EXPECT_FALSE(s.ended(200ms)) << "ended before " << t.keys[i] << " was typed";
        EXPECT_EQ(s.output(), text(screen));
        s.send(t.keys[i]);
    }
    ASSERT_TRUE(s.ended()) << "still waiting after the answers were typed";
    EXPECT_EQ(s.output(), text(p.says(t.result))) << s.told();
    EXPECT_EQ(s.errors(), "");
    EXPECT_EQ(s.status(), t.status) << s.told();
}

// The screen a person sees: each prompt, what they type echoed after it,
// and, after an end of input, the rest of the dialogue without a wait.
TEST_P(OnTerminal, Screen)
{
    const Typed &t = GetParam();
    DIALOGUES_SKIP_IF_WORDS_DIFFER(*t.program);
    const Program &p = *t.program;
    Session s(p.path, Session::Kind::terminal);
    std::string screen;
    for (std::size_t i = 0; i < p.prompts.size(); i++) {
        screen += on_screen(p.prompts[i]);
        if (i < t.keys.size()) {
            ASSERT_TRUE(s.wait_for_screen(screen)) << s.output();
            type(s, t.keys[i]);
            screen += on_screen(t.keys[i]);
        }
    }
    ASSERT_TRUE(s.ended()) << "waited after what was typed: " << s.output();
    EXPECT_EQ(s.output(), screen + on_screen(p.lead + t.result + "\n"));
    EXPECT_EQ(s.status(), t.status) << s.told();
}

TEST_P(UnreadInput, StaysInTheFileForTheNextReader)
{
    const Leftover &l = GetParam();
    DIALOGUES_SKIP_IF_WORDS_DIFFER(*l.program);
    auto r = run(l.program->path, {.input = l.input});
    EXPECT_EQ(r.unread, l.unread);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(harness::ending(r), exits(l.status)) << harness::told(r);
}

// A failing read ends the input there, and the dialogue goes on to its end
// with status 1. A later read would wait on the pipe, so a program that reads
// again after the failure runs out of time.
TEST_P(FailingRead, EndsTheInputThere)
{
    const Failing &f = GetParam();
    DIALOGUES_SKIP_IF_WORDS_DIFFER(*f.program);
    auto r = run(f.program->path, {.input = f.read.input, .in = f.in, .out = Output::file, .fault = f.fault});
    EXPECT_EQ(harness::ending(r), "exit 1") << harness::told(r);
    EXPECT_EQ(r.out, text(f.program->says(f.fault.first == 1 ? f.read.nothing_read : f.read.input_read)));
    EXPECT_EQ(r.err, "");
}

TEST_P(FailingInput, DirectoryIsNoInput)
{
    DIALOGUES_SKIP_IF_WORDS_DIFFER(*GetParam().program);
    auto r = run(GetParam().program->path, {.in = Input::directory, .out = Output::file});
    EXPECT_EQ(harness::ending(r), "exit 1") << harness::told(r);
    EXPECT_EQ(r.out, text(GetParam().program->says(GetParam().nothing_read)));
    EXPECT_EQ(r.err, "");
}

TEST_P(FailingInput, ClosedInputIsNoInput)
{
    DIALOGUES_SKIP_IF_WORDS_DIFFER(*GetParam().program);
    auto r = run(GetParam().program->path, {.in = Input::closed, .out = Output::file});
    EXPECT_EQ(harness::ending(r), "exit 1") << harness::told(r);
    EXPECT_EQ(r.out, text(GetParam().program->says(GetParam().nothing_read)));
    EXPECT_EQ(r.err, "");
}

// The kernel restarts a read that a signal interrupts unless a handler runs,
// and the programs install none; a read that fails with EINTR all the same
// is tried again by libstdc++, while C's stdio, which libc++ reads through,
// takes it for an error.
TEST_P(FailingInput, InterruptedReadIsTriedAgain)
{
#ifdef _LIBCPP_VERSION
    GTEST_SKIP() << "libc++ reads through C's stdio, which does not retry";
#endif
    const ReadFailure &f = GetParam();
    DIALOGUES_SKIP_IF_WORDS_DIFFER(*f.program);
    for (int read = 1; read <= 2; read++) {
        auto r = run(f.program->path, {.input = f.input, .out = Output::file, .fault = {"read", "EINTR", read, read}});
        EXPECT_EQ(r.out, text(f.program->says(f.input_read))) << "read " << read;
        EXPECT_EQ(r.err, "");
        // The sums' input lacks its second number's end, not the number.
        EXPECT_EQ(harness::ending(r), "exit 0") << "read " << read << "; " << harness::told(r);
    }
}

// What was written before the failure stays written; nothing after it is.
TEST_P(FailingWrite, IsAFailure)
{
    const Failing &f = GetParam();
    DIALOGUES_SKIP_IF_WORDS_DIFFER(*f.program);
    const std::string whole = text(f.program->output());
    auto r = run(f.program->path, {.input = f.program->answer, .out = Output::file, .fault = f.fault});
    EXPECT_EQ(harness::ending(r), "exit 1") << harness::told(r);
    EXPECT_LT(r.out.size(), whole.size());
    EXPECT_EQ(r.out, whole.substr(0, r.out.size()));
    EXPECT_EQ(r.err, "");
}

// Arguments are ignored.
TEST_P(EveryProgram, ArgumentsIgnored)
{
    const Program &p = GetParam();
    DIALOGUES_SKIP_IF_WORDS_DIFFER(p);
    auto plain = run(p.path, {.input = p.answer});
    auto with_args = run(p.path, {.input = p.answer, .args = {"--help", "-x", "Bob", ""}});
    EXPECT_EQ(plain.out, text(p.output())) << harness::told(plain);
    EXPECT_EQ(harness::ending(plain), exits(p.status)) << harness::told(plain);
    EXPECT_EQ(with_args.out, plain.out) << harness::told(with_args);
    EXPECT_EQ(with_args.err, "");
    EXPECT_EQ(harness::ending(with_args), harness::ending(plain)) << harness::told(with_args);
}

// An output that cannot be written gives exit status 1 without a word on
// standard error.
TEST_P(EveryProgram, FullDiskIsAFailure)
{
    DIALOGUES_SKIP_IF_WORDS_DIFFER(GetParam());
    auto r = run(GetParam().path, {.input = GetParam().answer, .out = Output::full});
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(harness::ending(r), "exit 1") << harness::told(r);
}

TEST_P(EveryProgram, ClosedOutputIsAFailure)
{
    DIALOGUES_SKIP_IF_WORDS_DIFFER(GetParam());
    auto r = run(GetParam().path, {.input = GetParam().answer, .out = Output::closed});
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(harness::ending(r), "exit 1") << harness::told(r);
}

// The programs that ask nothing must end without waiting on their input.
TEST_P(NonReader, DoesNotWaitForInput)
{
    DIALOGUES_SKIP_IF_WORDS_DIFFER(GetParam());
    Session s(GetParam().path);
    ASSERT_TRUE(s.ended()) << "waited with standard input open";
    EXPECT_EQ(s.output(), text(GetParam().output())) << s.told();
    EXPECT_EQ(s.errors(), "");
    EXPECT_EQ(s.status(), 0) << s.told();
}

// An output that goes away after the first prompt: only the writes after
// the answers can fail here, not the first one.
TEST_P(Reader, OutputGoneAfterPromptIsAFailure)
{
    DIALOGUES_SKIP_IF_WORDS_DIFFER(GetParam());
    Session s(GetParam().path, Session::Kind::pipes, true);
    ASSERT_TRUE(s.wait_for_screen(GetParam().prompts.front())) << s.output();
    s.close_output();
    s.send(GetParam().answer);
    ASSERT_TRUE(s.ended()) << "still running after its answers";
    EXPECT_EQ(s.errors(), "");
    EXPECT_EQ(s.status(), 1) << s.told();
}

} // namespace dialogues
