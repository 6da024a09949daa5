#include "harness.hpp"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <system_error>
#include <thread>

namespace harness {
namespace {

using Clock = std::chrono::steady_clock;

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

int memory_file(std::string_view contents)
{
    int fd = check(memfd_create("harness", MFD_CLOEXEC), "memfd_create");
    for (std::size_t done = 0; done < contents.size();) {
        ssize_t n = write(fd, contents.data() + done, contents.size() - done);
        done += static_cast<std::size_t>(check(static_cast<int>(n), "write"));
    }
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

// The command that runs program with args: through the runner, if any.
std::vector<std::string> command(const std::string &program, const std::vector<std::string> &args)
{
    static const std::string runner = DIALOGUES_TEST_RUNNER;
    std::vector<std::string> argv;
    if (!runner.empty())
        argv.push_back(runner);
    argv.push_back(program);
    argv.insert(argv.end(), args.begin(), args.end());
    return argv;
}

// Starts the command in a child whose descriptors 0, 1 and 2 are the given
// ones (-1 leaves that descriptor closed); with terminal, in is a terminal
// that becomes the child's controlling one. Every descriptor of ours is
// close-on-exec, so the child holds nothing else.
pid_t start(const std::vector<std::string> &cmd, int in, int out, int err, bool terminal = false,
            bool sigpipe_ignored = false)
{
    std::vector<char *> argv;
    for (const std::string &arg : cmd)
        argv.push_back(const_cast<char *>(arg.c_str()));
    argv.push_back(nullptr);

    pid_t pid = fork();
    if (pid < 0)
        fail("fork");
    if (pid == 0) {
        // A group of its own, so that a program that runs out of time goes
        // with what runs it: a program under strace would outlive a killed
        // strace, and spin or wait for ever.
        if (terminal ? setsid() < 0 || ioctl(in, TIOCSCTTY, 0) < 0 : setpgid(0, 0) < 0)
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
        execv(argv[0], argv.data());
        _exit(127);
    }
    if (!terminal)
        setpgid(pid, pid); // as the child does, whichever of the two comes first
    return pid;
}

// Waits for the child until deadline, then kills it, and says how it ended.
void wait_until(pid_t pid, Clock::time_point deadline, Result &result)
{
    int status = 0;
    bool exited = false;
    while (!exited && Clock::now() < deadline) {
        exited = waitpid(pid, &status, WNOHANG) == pid;
        if (!exited)
            std::this_thread::sleep_for(1ms);
    }
    if (!exited) {
        kill(-pid, SIGKILL);
        waitpid(pid, &status, 0);
        result.timed_out = true;
    } else if (WIFEXITED(status)) {
        result.status = WEXITSTATUS(status);
    } else if (WIFSIGNALED(status)) {
        result.signal = WTERMSIG(status);
    }
}

void set_nonblocking(int fd)
{
    check(fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK), "fcntl");
}

} // namespace

std::string name_of(const std::string &program)
{
    std::string name = program.substr(program.rfind('/') + 1);
    return name.substr(0, name.rfind(".exe"));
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

Result run(const std::string &program, std::string_view input,
           const std::vector<std::string> &args, Output out)
{
    Result result;
    int in = memory_file(input);
    int err = memory_file("");
    int pipe_fds[2] = {-1, -1};
    int child_out = -1;

    switch (out) {
    case Output::pipe:
        check(pipe2(pipe_fds, O_CLOEXEC), "pipe2");
        child_out = pipe_fds[1];
        break;
    case Output::file:
        child_out = memory_file("");
        break;
    case Output::full:
        child_out = check(open("/dev/full", O_WRONLY | O_CLOEXEC), "open /dev/full");
        break;
    case Output::closed:
        break;
    }

    pid_t pid = start(command(program, args), in, child_out, err);
    if (out == Output::pipe) {
        close(pipe_fds[1]);
        child_out = pipe_fds[0];
        set_nonblocking(child_out);
    }

    auto deadline = Clock::now() + patience;
    while (out == Output::pipe && Clock::now() < deadline) {
        pollfd p{child_out, POLLIN, 0};
        poll(&p, 1, 10);
        char buf[65536];
        ssize_t n = read(child_out, buf, sizeof buf);
        if (n > 0)
            result.out.append(buf, static_cast<std::size_t>(n));
        else if (n == 0)
            break;
    }
    wait_until(pid, deadline, result);
    if (out == Output::file)
        result.out = file_contents(child_out);
    result.err = file_contents(err);
    // The program shares the file's offset with us.
    result.unread = file_contents(in, lseek(in, 0, SEEK_CUR));
    for (int fd : {in, err, child_out})
        if (fd >= 0)
            close(fd);
    return result;
}

Result run_failing(const std::string &program, std::string_view input, Input in, const Fault &fault)
{
    // strace picks the calls to fail by path, so input and output are named
    // files in a directory of this run's own.
    std::string dir = (std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp") + std::string("/harness.XXXXXX");
    if (!mkdtemp(dir.data()))
        fail("mkdtemp");
    char *real = realpath(dir.c_str(), nullptr);
    if (!real)
        fail("realpath");
    dir = real;
    std::free(real);
    const std::string in_path = dir + "/in";
    const std::string out_path = dir + "/out";

    Result result;
    int child_in = -1;
    int held = -1; // the pipe's writing end, kept open for the whole run
    switch (in) {
    case Input::file:
        held = check(open(in_path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600), "open input");
        child_in = check(open(in_path.c_str(), O_RDONLY | O_CLOEXEC), "open input");
        break;
    case Input::pipe:
        check(mkfifo(in_path.c_str(), 0600), "mkfifo");
        // Opened for both, so that neither open waits for the other side.
        held = check(open(in_path.c_str(), O_RDWR | O_CLOEXEC), "open fifo");
        child_in = check(open(in_path.c_str(), O_RDONLY | O_CLOEXEC), "open fifo");
        break;
    case Input::directory:
        child_in = check(open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC), "open directory");
        break;
    case Input::closed:
        break;
    }
    for (std::size_t done = 0; held >= 0 && done < input.size();) {
        ssize_t n = write(held, input.data() + done, input.size() - done);
        done += static_cast<std::size_t>(check(static_cast<int>(n), "write input"));
    }
    int out = check(open(out_path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600), "open output");
    int err = memory_file("");

    std::vector<std::string> cmd = command(program, {});
    if (!fault.call.empty()) {
        std::string when = std::to_string(fault.first) + ".." + std::to_string(fault.last);
        // LeakSanitizer, in a sanitized build, checks at exit through
        // ptrace, which a traced program cannot; every other test has it.
        cmd.insert(cmd.begin(), {DIALOGUES_TEST_STRACE, "-qq", "-o", "/dev/null",
                                 "-E", "LSAN_OPTIONS=detect_leaks=0",
                                 "-P", fault.call == "read" ? in_path : out_path,
                                 "-e", "trace=" + fault.call,
                                 "-e", "inject=" + fault.call + ":error=" + fault.error + ":when=" + when,
                                 "--"});
    }
    pid_t pid = start(cmd, child_in, out, err);
    wait_until(pid, Clock::now() + patience, result);
    result.out = file_contents(out);
    result.err = file_contents(err);
    for (int fd : {child_in, held, out, err})
        if (fd >= 0)
            close(fd);
    unlink(in_path.c_str());
    unlink(out_path.c_str());
    rmdir(dir.c_str());
    return result;
}

std::string ending(const Result &result)
{
    if (result.timed_out)
        return "timed out";
    if (result.signal != 0)
        return "killed by signal " + std::to_string(result.signal) + " (" + strsignal(result.signal) + ")";
    return "exit " + std::to_string(result.status);
}

Session::Session(const std::string &program, Kind kind, bool sigpipe_ignored) : kind_(kind)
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
    }
    set_nonblocking(out_);
}

Session::~Session()
{
    if (!exited_) {
        kill(-pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    if (in_ >= 0)
        close(in_);
    if (out_ >= 0 && out_ != in_)
        close(out_);
    if (err_ >= 0)
        close(err_);
}

// Reads what the program writes within timeout; false once its output has
// ended (a pipe at its end, or a terminal whose other side is all closed).
bool Session::read_some(milliseconds timeout)
{
    if (out_ < 0)
        return false;
    pollfd p{out_, POLLIN, 0};
    poll(&p, 1, static_cast<int>(timeout.count()));
    char buf[65536];
    ssize_t n = read(out_, buf, sizeof buf);
    if (n > 0) {
        output_.append(buf, static_cast<std::size_t>(n));
        return true;
    }
    if (n < 0 && (errno == EAGAIN || errno == EINTR))
        return true;
    return false; // 0 from a pipe, EIO from a terminal
}

bool Session::wait_for(std::string_view text, milliseconds timeout)
{
    auto deadline = Clock::now() + timeout;
    while (output_.find(text) == std::string::npos) {
        auto left = std::chrono::duration_cast<milliseconds>(deadline - Clock::now());
        if (left <= 0ms || !read_some(std::min(left, milliseconds(50))))
            return output_.find(text) != std::string::npos;
    }
    return true;
}

void Session::send(std::string_view text)
{
    for (std::size_t done = 0; done < text.size();) {
        ssize_t n = write(in_, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            fail("write to program");
        done += static_cast<std::size_t>(n);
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
    auto deadline = Clock::now() + timeout;
    int status = 0;
    while (!exited_) {
        if (waitpid(pid_, &status, WNOHANG) == pid_) {
            exited_ = true;
            status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            signal_ = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
            break;
        }
        if (Clock::now() >= deadline)
            return false;
        if (!read_some(10ms))
            std::this_thread::sleep_for(1ms);
    }
    // The program is gone; what it wrote may still be waiting to be read.
    while (Clock::now() < deadline && read_some(10ms)) {
    }
    return true;
}

std::string Session::errors() const
{
    return err_ >= 0 ? file_contents(err_) : std::string();
}

} // namespace harness
