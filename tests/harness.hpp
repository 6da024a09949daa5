// Runs the built programs the way a person or a script would: with input from
// a file, on pipes kept open, or on a pseudo-terminal. Every wait ends by the
// test's limit, so a program that hangs fails its test, naming what the test
// waited for, instead of stalling the suite; no program outlives the test
// that started it. Every program runs in an environment of the harness's
// own, whatever the suite was started in.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

namespace harness {

using namespace std::chrono_literals;
using std::chrono::milliseconds;

// How long a test may take: every wait for a program ends by then, however
// busy the machine, since a wait cut shorter could fail a sound program on a
// machine short of time or memory. ctest's own timeout comes later, only for
// a test that cannot end itself.
inline constexpr std::chrono::seconds limit{DIALOGUES_TEST_LIMIT};

// A test's clock: its waits last until limit after begin_test. A test that
// is still running some seconds past that, stuck outside any wait of ours,
// is ended with every program it started, naming the test and what it
// waited for last. Outside a test, it starts as the harness is first used.
void begin_test(std::string name);
void end_test();

// The programs under test are Windows programs, run through a runner such as
// Wine; their text-mode output ends each line with "\r\n".
inline constexpr bool windows = DIALOGUES_TEST_WINDOWS;

// What the build says of the programs under test, or, for a suite built to
// test programs built elsewhere, the environment when it runs: a variable
// set there, even to nothing, stands for the build's value. So one suite
// serves the programs of every cross build, each through its own runner.
std::string given(const char *variable, std::string_view built);

// The bytes a program writes for text with "\n" line ends.
std::string text(std::string_view lines);

// Standard input of a run.
enum class Input {
    file,      // a file holding the input
    pipe,      // a pipe holding the input and kept open: a further read waits
    directory, // a directory, which cannot be read
    closed,    // no standard input at all
};

// Standard output of a run.
enum class Output { pipe, file, full, closed };

// Calls number first to last of one system call (read or write) on the
// program's standard input or output fail with error (EIO, EAGAIN, ...), by
// strace's fault injection; no other call of the program is touched. A
// failing write needs Output::file, since strace picks the calls by path.
struct Fault {
    std::string call;
    std::string error;
    int first = 1;
    int last = 1;
};

// What a run is given. Named, so that a call says what it changes:
// run(program, {.input = "Ann\n", .out = Output::full}).
struct Options {
    std::string_view input = {};
    Input in = Input::file;
    Output out = Output::pipe;
    Fault fault = {}; // none when its call is empty
    std::vector<std::string> args = {};
};

// How a program ended.
struct Ending {
    int status = -1;        // exit status; -1 when it did not exit by itself
    int signal = 0;         // the signal that ended it, 0 when none did
    bool timed_out = false; // still running when the time ran out, and killed
    std::string waited_for; // when timed out, what the test was waiting for
};

struct Result : Ending {
    std::string out; // everything written to standard output
    std::string err; // everything written to standard error
    // What the program left of an input file, from the offset where it
    // stopped: what the next reader of that file would get.
    std::string unread;
};

// Runs program as `program args < input > output`, and waits for it to end;
// under strace when the options name a fault.
Result run(const std::string &program, const Options &options = {});

// How a run ended, for a test's messages: "exit 1", "killed by signal 6
// (Aborted)" or "timed out waiting for ...".
std::string ending(const Ending &how);

// For a failed assertion's message: how the program ended and what it wrote
// to standard error, which a runner such as Wine also writes its own
// complaints to.
std::string told(const Ending &how, std::string_view errors);
std::string told(const Result &result);

// A program running with its standard input open, so a test can watch what it
// writes before an answer is typed and whether it waits for one.
class Session {
public:
    enum class Kind {
        pipes,    // stdin and stdout are pipes; stderr is collected apart
        terminal, // all three are one pseudo-terminal that echoes what is typed
    };

    // With sigpipe_ignored, the program starts with SIGPIPE ignored, so that
    // a write to an output nobody reads fails instead of ending it.
    explicit Session(const std::string &program, Kind kind = Kind::pipes,
                     bool sigpipe_ignored = false);
    ~Session();
    Session(const Session &) = delete;
    Session &operator=(const Session &) = delete;

    // Waits until the output so far begins with screen, all that the program
    // is to have written by then; false as soon as it has written anything
    // else, since no wait can mend that.
    bool wait_for_screen(std::string_view screen, milliseconds timeout = limit);
    // Types text, as a person at the keyboard or the writer of a pipe; throws
    // when the program has not taken it by the test's limit.
    void send(std::string_view text);
    // Ends the input: closes the pipe, or types the end-of-file key.
    void close_input();
    // Stops reading the program's output (pipes only): its reader is gone.
    void close_output();
    // Waits for the program to end by itself and collects the rest of its
    // output; false when it is still running after timeout.
    bool ended(milliseconds timeout = limit);

    const std::string &output() const { return output_; }
    std::string errors() const;
    int status() const { return ending_.status; }
    // How it ended, and its standard error, for a failed assertion's message.
    std::string told() const;

private:
    bool read_some(milliseconds timeout);

    Kind kind_;
    std::string name_; // the program's, for what the test waits for
    pid_t pid_ = -1;
    int in_ = -1;  // what we type into
    int out_ = -1; // what the program writes
    int err_ = -1; // its standard error, pipes only
    bool exited_ = false;
    Ending ending_;
    std::string output_;
};

} // namespace harness
