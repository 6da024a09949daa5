#include "harness.hpp"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <iostream>
#include <mutex>
#include <set>
#include <stdexcept>
#include <system_error>
#include <thread>

namespace harness {
namespace {

using Clock = std::chrono::steady_clock;

// How long past its limit a test may stay stuck outside our waits before
// the watchdog ends it.
constexpr auto grace = 10s;

// The clock of the test that is running, and what it is waiting for, shared
// with the watchdog thread. Never destroyed: the thread outlives main.
struct Watch {
    std::mutex lock;
    std::condition_variable changed;
    Clock::time_point deadline = Clock::now() + limit;
    std::string test = "the suite";
    std::string what = "nothing yet"; // what the test waits for, or waited for last
    std::set<pid_t> groups;           // the process groups of the programs running
    bool in_test = false;             // between begin_test and end_test
};

Watch &watch()
{
    static Watch *w = new Watch;
    return *w;
}

Clock::time_point deadline()
{
    std::lock_guard hold(watch().lock);
    return watch().deadline;
}

// Says what the test waits for now, for the watchdog's message.
void waiting_for(std::string what)
{
    std::lock_guard hold(watch().lock);
    watch().what = std::move(what);
}

// Says on standard error, which ctest shows with a failed test's output,
// that a wait ran out at the test's limit, and what it waited for.
void out_of_time()
{
    std::lock_guard hold(watch().lock);
    std::cerr << "harness: " << watch().test << " reached its limit of " << limit.count()
              << " s waiting for " << watch().what << std::endl;
}

void started(pid_t group)
{
    std::lock_guard hold(watch().lock);
    watch().groups.insert(group);
}

void gone(pid_t group)
{
    std::lock_guard hold(watch().lock);
    watch().groups.erase(group);
}

// Ends the process, and every program the test started, once a test runs
// past its deadline by grace: it is stuck somewhere no wait of ours bounds.
void watchdog()
{
    Watch &w = watch();
    std::unique_lock hold(w.lock);
    for (;;) {
        if (!w.in_test) {
            w.changed.wait(hold);
            continue;
        }
        Clock::time_point end = w.deadline + grace;
        if (Clock::now() < end) {
            w.changed.wait_until(hold, end);
            continue;
        }
        for (pid_t group : w.groups) {
            kill(group, SIGKILL);
            kill(-group, SIGKILL);
        }
        std::string said = "harness: " + w.test + " ran past its limit of " + std::to_string(limit.count()) +
                           " s, waiting for " + w.what + "; it is ended, with the programs it started\n";
        ssize_t written = write(STDERR_FILENO, said.data(), said.size());
        (void)written;
        _exit(1);
    }
}

[[noreturn]] void fail(const char *what)
{
    throw std::system_error(errno, std::generic_category(), what);
}

int check(int result, const char *what)
{
    if (result < 0)
        fail(what);
    return result;
}

void write_all(int fd, std::string_view bytes, const char *what)
{
    for (std::size_t done = 0; done < bytes.size();) {
        ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            fail(what);
        done += static_cast<std::size_t>(n);
    }
}

int memory_file(std::string_view contents)
{
    int fd = check(memfd_create("harness", MFD_CLOEXEC), "memfd_create");
    write_all(fd, contents, "write");
    check(static_cast<int>(lseek(fd, 0, SEEK_SET)), "lseek");
    return fd;
}

std::string file_contents(int fd, off_t from = 0)
{
    std::string text;
    char buf[65536];
    for (off_t at = from;;) {
        ssize_t n = pread(fd, buf, sizeof buf, at);
        if (n <= 0)
            break;
        text.append(buf, static_cast<std::size_t>(n));
        at += n;
    }
    return text;
}

// A directory of one run's own, for the files that strace picks its calls
// by: their paths must be known, and no other run's.
class Scratch {
public:
    Scratch()
    {
        const char *tmp = std::getenv("TMPDIR");
        std::string dir = std::string(tmp && *tmp ? tmp : "/tmp") + "/harness.XXXXXX";
        if (!mkdtemp(dir.data()))
            fail("mkdtemp");
        // strace compares the paths that the program's descriptors resolve to.
        char *real = realpath(dir.c_str(), nullptr);
        if (!real) {
            rmdir(dir.c_str());
            fail("realpath");
        }
        dir_ = real;
        std::free(real);
    }
    ~Scratch()
    {
        unlink(in().c_str());
        unlink(out().c_str());
        rmdir(dir_.c_str());
    }
    Scratch(const Scratch &) = delete;
    Scratch &operator=(const Scratch &) = delete;

    const std::string &dir() const { return dir_; }
    std::string in() const { return dir_ + "/in"; }
    std::string out() const { return dir_ + "/out"; }

private:
    std::string dir_;
};

// The descriptors of a run, closed whichever way it ends.
struct Descriptors {
    std::vector<int> fds;
    int add(int fd)
    {
        fds.push_back(fd);
        return fd;
    }
    void close_one(int &fd)
    {
        for (int &held : fds)
            if (held == fd)
                held = -1;
        if (fd >= 0)
            close(fd);
        fd = -1;
    }
    ~Descriptors()
    {
        for (int fd : fds)
            if (fd >= 0)
                close(fd);
    }
};

// The command that runs program with args: through the runner, if any.
std::vector<std::string> command(const std::string &program, const std::vector<std::string> &args)
{
    static const std::string runner = given("DIALOGUES_TEST_RUNNER", DIALOGUES_TEST_RUNNER);
    std::vector<std::string> argv;
    if (!runner.empty())
        argv.push_back(runner);
    argv.push_back(program);
    argv.insert(argv.end(), args.begin(), args.end());
    return argv;
}

// The environment every program runs in, built here rather than inherited,
// so that what a tool around the suite puts there cannot reach the programs:
// a library that reprotest's faketime or fakeroot preloads would open its
// own files on the lowest free descriptors, and a closed standard input or
// output would then be open. The programs read no variable; those kept are
// for what runs them: the sanitizers' options, HOME, TMPDIR and the WINE
// and QEMU_ variables for Wine and qemu-user, PATH for the shell script that
// starts Wine, and LD_LIBRARY_PATH for a program linked against a
// compiler's own libraries.
const std::vector<std::string> &environment()
{
    static const std::vector<std::string> kept = [] {
        static constexpr std::string_view names[] = {"PATH", "HOME", "TMPDIR", "LD_LIBRARY_PATH"};
        static constexpr std::string_view prefixes[] = {"ASAN_", "UBSAN_", "LSAN_", "WINE", "QEMU_"};
        std::vector<std::string> all;
        for (char **entry = environ; *entry; entry++) {
            std::string_view variable = *entry;
            std::string_view name = variable.substr(0, variable.find('='));
            auto begins = [&](std::string_view prefix) { return name.starts_with(prefix); };
            if (std::find(std::begin(names), std::end(names), name) != std::end(names) ||
                std::any_of(std::begin(prefixes), std::end(prefixes), begins))
                all.emplace_back(variable);
        }
        return all;
    }();
    return kept;
}

// Starts the command in a child whose descriptors 0, 1 and 2 are the given
// ones (-1 leaves that descriptor closed); with terminal, in is a terminal
// that becomes the child's controlling one. Every descriptor of ours is
// close-on-exec, so the child holds nothing else.
pid_t start(const std::vector<std::string> &cmd, int in, int out, int err, bool terminal,
            bool sigpipe_ignored)
{
    std::vector<char *> argv;
    for (const std::string &arg : cmd)
        argv.push_back(const_cast<char *>(arg.c_str()));
    argv.push_back(nullptr);
    std::vector<char *> envp;
    for (const std::string &variable : environment())
        envp.push_back(const_cast<char *>(variable.c_str()));
    envp.push_back(nullptr);

    pid_t parent = getpid();
    pid_t pid = fork();
    if (pid < 0)
        fail("fork");
    if (pid == 0) {
        // A group of its own, so that a program that runs out of time goes
        // with what runs it: a program under strace would outlive a killed
        // strace, and spin or wait for ever.
        if (terminal ? setsid() < 0 || ioctl(in, TIOCSCTTY, 0) < 0 : setpgid(0, 0) < 0)
            _exit(126);
        // Out of the test's group, the child would outlive a test that ctest
        // kills on its timeout; it goes with the test instead. A test that
        // died before this line is not there to be checked.
        if (prctl(PR_SET_PDEATHSIG, SIGKILL) < 0 || getppid() != parent)
            _exit(126);
        // Moved out of 0..2 first, so that no dup2 below overwrites a
        // descriptor that a later one still needs.
        int fds[3] = {in, out, err};
        for (int &fd : fds)
            if (fd >= 0 && (fd = fcntl(fd, F_DUPFD_CLOEXEC, 10)) < 0)
                _exit(126);
        for (int target = 0; target < 3; target++) {
            if (fds[target] < 0)
                close(target);
            else if (dup2(fds[target], target) < 0)
                _exit(126);
        }
        signal(SIGPIPE, sigpipe_ignored ? SIG_IGN : SIG_DFL);
        execve(argv[0], argv.data(), envp.data());
        _exit(127);
    }
    if (!terminal)
        setpgid(pid, pid); // as the child does, whichever of the two comes first
    started(pid);
    return pid;
}

// Waits for the child until deadline, doing meanwhile between looks (it
// returns false when it had nothing to do), and says how the child ended;
// false when it is still running at the deadline. What the child left
// running in its group goes with it, so that nothing holds its output open.
bool wait_until(pid_t pid, Clock::time_point deadline, Ending &how,
                const std::function<bool()> &meanwhile = {})
{
    for (;;) {
        siginfo_t info{};
        if (waitid(P_PID, pid, &info, WEXITED | WNOHANG | WNOWAIT) < 0 && errno != EINTR)
            fail("waitid");
        if (info.si_pid == pid)
            break;
        if (Clock::now() >= deadline)
            return false;
        if (!meanwhile || !meanwhile())
            std::this_thread::sleep_for(1ms);
    }
    // Not yet reaped, the child keeps its group's number from being reused.
    kill(-pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0); // it has ended: this returns at once
    gone(pid);
    if (WIFEXITED(status))
        how.status = WEXITSTATUS(status);
    else if (WIFSIGNALED(status))
        how.signal = WTERMSIG(status);
    return true;
}

// Ends the child and all it started, and reaps it; false when it is still
// there at the test's deadline and grace after the kill, since a machine
// short of memory can take its time to let a process go.
bool kill_group(pid_t pid)
{
    // The child itself too: a child still starting has no session of its
    // own yet, nor anything started in it.
    kill(pid, SIGKILL);
    kill(-pid, SIGKILL);
    auto until = std::max(deadline(), Clock::now() + grace);
    for (;;) {
        pid_t got = waitpid(pid, nullptr, WNOHANG);
        if (got == pid || (got < 0 && errno != EINTR))
            break;
        if (Clock::now() >= until)
            return false;
        std::this_thread::sleep_for(1ms);
    }
    gone(pid);
    return true;
}

// The program's name, for what a test waits for.
std::string name_of(const std::string &program)
{
    return program.substr(program.find_last_of('/') + 1);
}

void set_nonblocking(int fd)
{
    check(fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK), "fcntl");
}

// Reads what is there on fd within timeout into out; false once fd has
// ended (a pipe at its end, or a terminal whose other side is all closed).
bool read_some(int fd, std::string &out, milliseconds timeout)
{
    pollfd p{fd, POLLIN, 0};
    poll(&p, 1, static_cast<int>(timeout.count()));
    char buf[65536];
    ssize_t n = read(fd, buf, sizeof buf);
    if (n > 0) {
        out.append(buf, static_cast<std::size_t>(n));
        return true;
    }
    return n < 0 && (errno == EAGAIN || errno == EINTR); // else 0 from a pipe, EIO from a terminal
}

std::string quoted(std::string_view bytes)
{
    std::string q = "\"";
    for (unsigned char c : bytes) {
        if (c == '\n')
            q += "\\n";
        else if (c == '\r')
            q += "\\r";
        else if (c == '"' || c == '\\')
            q += std::string("\\") + static_cast<char>(c);
        else
            q += static_cast<char>(c);
    }
    return q + "\"";
}

} // namespace

void begin_test(std::string name)
{
    static std::once_flag watching;
    std::call_once(watching, [] { std::thread(watchdog).detach(); });
    Watch &w = watch();
    std::lock_guard hold(w.lock);
    w.deadline = Clock::now() + limit;
    w.test = std::move(name);
    w.what = "nothing yet";
    w.in_test = true;
    w.changed.notify_all();
}

void end_test()
{
    Watch &w = watch();
    std::lock_guard hold(w.lock);
    w.in_test = false;
    w.changed.notify_all();
}

std::string given(const char *variable, std::string_view built)
{
    const char *value = DIALOGUES_TEST_ELSEWHERE ? std::getenv(variable) : nullptr;
    return value ? std::string(value) : std::string(built);
}

std::string text(std::string_view lines)
{
    std::string bytes;
    for (char c : lines) {
        if (windows && c == '\n')
            bytes += '\r';
        bytes += c;
    }
    return bytes;
}

Result run(const std::string &program, const Options &o)
{
    Scratch scratch;
    Descriptors fds;
    int child_in = -1;
    int held = -1; // the writing end of the input, kept open for the whole run
    switch (o.in) {
    case Input::file:
        held = fds.add(check(open(scratch.in().c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600),
                             "open input"));
        child_in = fds.add(check(open(scratch.in().c_str(), O_RDONLY | O_CLOEXEC), "open input"));
        break;
    case Input::pipe:
        check(mkfifo(scratch.in().c_str(), 0600), "mkfifo");
        // Opened for both, so that neither open waits for the other side.
        held = fds.add(check(open(scratch.in().c_str(), O_RDWR | O_CLOEXEC), "open fifo"));
        child_in = fds.add(check(open(scratch.in().c_str(), O_RDONLY | O_CLOEXEC), "open fifo"));
        break;
    case Input::directory:
        child_in = fds.add(check(open(scratch.dir().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC),
                                 "open directory"));
        break;
    case Input::closed:
        break;
    }
    // Not blocking: an input larger than a pipe holds fails the test at
    // once, where a blocking write would wait for a reader not yet started.
    if (held >= 0) {
        set_nonblocking(held);
        write_all(held, o.input, "write input");
    }

    int child_out = -1;
    int reader = -1; // our end of an output pipe
    switch (o.out) {
    case Output::pipe: {
        int ends[2];
        check(pipe2(ends, O_CLOEXEC), "pipe2");
        reader = fds.add(ends[0]);
        child_out = fds.add(ends[1]);
        set_nonblocking(reader);
        break;
    }
    case Output::file:
        child_out = fds.add(check(open(scratch.out().c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600),
                                  "open output"));
        break;
    case Output::full:
        child_out = fds.add(check(open("/dev/full", O_WRONLY | O_CLOEXEC), "open /dev/full"));
        break;
    case Output::closed:
        break;
    }
    int err = fds.add(memory_file(""));

    std::vector<std::string> cmd = command(program, o.args);
    if (!o.fault.call.empty()) {
        const Fault &f = o.fault;
        std::string when = std::to_string(f.first) + ".." + std::to_string(f.last);
        // LeakSanitizer, in a sanitized build, checks at exit through
        // ptrace, which a traced program cannot; every other test has it.
        // strace leaves the program it traces running when it is killed, so
        // the program is started through setpriv, to be killed with it.
        cmd.insert(cmd.begin(), {DIALOGUES_TEST_STRACE, "-qq", "-o", "/dev/null",
                                 "-E", "LSAN_OPTIONS=detect_leaks=0",
                                 "-P", f.call == "read" ? scratch.in() : scratch.out(),
                                 "-e", "trace=" + f.call,
                                 "-e", "inject=" + f.call + ":error=" + f.error + ":when=" + when,
                                 "--", DIALOGUES_TEST_SETPRIV, "--pdeathsig", "KILL", "--"});
    }

    Result result;
    pid_t pid = start(cmd, child_in, child_out, err, false, false);
    if (o.out == Output::pipe)
        fds.close_one(child_out); // the pipe ends when the program's copy closes
    auto until = deadline();
    auto drain = [&] {
        if (reader < 0)
            return false;
        if (!read_some(reader, result.out, 10ms))
            fds.close_one(reader);
        return true;
    };
    waiting_for(name_of(program) + " to end");
    if (!wait_until(pid, until, result, drain)) {
        out_of_time();
        result.timed_out = true;
        result.waited_for = name_of(program) + " to end";
        if (!kill_group(pid))
            result.waited_for += ", then for it to go after SIGKILL";
    }
    // The program is gone; what it wrote may still be waiting to be read.
    while (reader >= 0 && !result.timed_out && Clock::now() < until)
        drain();
    if (o.out == Output::file)
        result.out = file_contents(child_out);
    result.err = file_contents(err);
    // The program shares the file's offset with us.
    if (o.in == Input::file)
        result.unread = file_contents(child_in, lseek(child_in, 0, SEEK_CUR));
    return result;
}

std::string ending(const Ending &how)
{
    if (how.timed_out)
        return "timed out waiting for " + how.waited_for;
    if (how.signal != 0)
        return "killed by signal " + std::to_string(how.signal) + " (" + strsignal(how.signal) + ")";
    return "exit " + std::to_string(how.status);
}

std::string told(const Ending &how, std::string_view errors)
{
    return "the program ended: " + ending(how) + "; its standard error: " + quoted(errors);
}

std::string told(const Result &result)
{
    return told(result, result.err);
}

Session::Session(const std::string &program, Kind kind, bool sigpipe_ignored)
    : kind_(kind), name_(name_of(program))
{
    // A program that ends early must not take the test down with SIGPIPE.
    ::signal(SIGPIPE, SIG_IGN);
    if (kind == Kind::terminal) {
        int master = check(posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC), "posix_openpt");
        check(grantpt(master), "grantpt");
        check(unlockpt(master), "unlockpt");
        // Opened here, before the child starts, so that the terminal never
        // looks hung up to us while the child is still setting up.
        int tty = check(open(ptsname(master), O_RDWR | O_NOCTTY | O_CLOEXEC), "open tty");
        pid_ = start(command(program, {}), tty, tty, tty, true, sigpipe_ignored);
        close(tty);
        in_ = out_ = master;
    } else {
        int to_child[2];
        int from_child[2];
        check(pipe2(to_child, O_CLOEXEC), "pipe2");
        check(pipe2(from_child, O_CLOEXEC), "pipe2");
        err_ = memory_file("");
        pid_ = start(command(program, {}), to_child[0], from_child[1], err_, false, sigpipe_ignored);
        close(to_child[0]);
        close(from_child[1]);
        in_ = to_child[1];
        out_ = from_child[0];
        set_nonblocking(in_);
    }
    set_nonblocking(out_);
}

Session::~Session()
{
    if (!exited_)
        kill_group(pid_);
    if (in_ >= 0)
        close(in_);
    if (out_ >= 0 && out_ != in_)
        close(out_);
    if (err_ >= 0)
        close(err_);
}

bool Session::read_some(milliseconds timeout)
{
    return out_ >= 0 && harness::read_some(out_, output_, timeout);
}

bool Session::wait_for_screen(std::string_view screen, milliseconds timeout)
{
    auto until = std::min(Clock::now() + timeout, deadline());
    waiting_for(name_ + " to write " + quoted(screen));
    while (!output_.starts_with(screen)) {
        auto left = std::chrono::duration_cast<milliseconds>(until - Clock::now());
        if (left <= 0ms && Clock::now() >= deadline())
            out_of_time();
        if (!screen.starts_with(output_) || left <= 0ms || !read_some(std::min(left, milliseconds(50))))
            return output_.starts_with(screen);
    }
    return true;
}

void Session::send(std::string_view text)
{
    auto until = deadline();
    waiting_for(name_ + " to take " + quoted(text));
    for (std::size_t done = 0; done < text.size();) {
        ssize_t n = write(in_, text.data() + done, text.size() - done);
        if (n >= 0) {
            done += static_cast<std::size_t>(n);
            continue;
        }
        if (errno != EAGAIN && errno != EINTR)
            fail("write to program");
        if (Clock::now() >= until) {
            out_of_time();
            throw std::runtime_error(name_ + " had not taken " + quoted(text.substr(done)) +
                                     " by the test's limit of " + std::to_string(limit.count()) + " s");
        }
        // A program that does not read may be waiting for its output to be read.
        if (!read_some(10ms))
            std::this_thread::sleep_for(10ms);
    }
}

void Session::close_input()
{
    if (kind_ == Kind::terminal) {
        termios t{};
        check(tcgetattr(in_, &t), "tcgetattr");
        send(std::string(1, static_cast<char>(t.c_cc[VEOF])));
    } else if (in_ >= 0) {
        close(in_);
        in_ = -1;
    }
}

void Session::close_output()
{
    if (kind_ == Kind::pipes && out_ >= 0) {
        close(out_);
        out_ = -1;
    }
}

bool Session::ended(milliseconds timeout)
{
    auto until = std::min(Clock::now() + timeout, deadline());
    if (!exited_) {
        waiting_for(name_ + " to end");
        if (!wait_until(pid_, until, ending_, [this] { return read_some(10ms); })) {
            if (Clock::now() >= deadline())
                out_of_time();
            return false;
        }
        exited_ = true;
    }
    // The program is gone; what it wrote may still be waiting to be read.
    while (Clock::now() < until && read_some(10ms)) {
    }
    return true;
}

std::string Session::errors() const
{
    return err_ >= 0 ? file_contents(err_) : std::string();
}

std::string Session::told() const
{
    return harness::told(ending_, errors());
}

} // namespace harness
