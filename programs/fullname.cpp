// fullname: asks for surname, name and patronymic and writes them on one line.
#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <iostream>

// White space as the C locale has it, written out to be cheap on every byte.
static bool is_space(int c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// Takes the run of bytes from c on that in_run accepts, handing each piece
// of it to use, and returns the byte after the run, or EOF. A long run is
// taken a block at a time, since a call a byte is slow.
template <typename In_run, typename Use>
static int take_run(int c, In_run in_run, Use use)
{
    std::streambuf *in = std::cin.rdbuf();
    char block[8192];

    while (c != EOF && in_run(c)) {
        // libc++'s buffer holds nothing ahead: there the run goes a byte at a time.
        if (in->in_avail() < 1) {
            for (; c != EOF && in_run(c); c = in->snextc()) {
                block[0] = static_cast<char>(c);
                use(block, 1);
            }
            break;
        }
        // n is at most in_avail(), all of it buffered: each byte can go back.
        std::streamsize n = in->sgetn(block, std::min<std::streamsize>(in->in_avail(), sizeof block));
        std::streamsize taken = std::find_if_not(block, block + n, in_run) - block;
        use(block, taken);
        for (; n > taken; n--)
            in->sungetc();
        c = in->sgetc();
    }
    return c;
}

// Reads one word into word, cut to size - 1 bytes less a UTF-8 character
// that the cut would split, and drops the rest; a failed read marks cin bad.
static void read_word(char *word, std::size_t size)
{
    std::size_t len = 0;
    // The white space before the word and the rest of a long one go unused.
    auto ignore = [](const char *, std::streamsize) {};
    auto in_space = [](char b) { return is_space(b); };
    // A byte above ' ', as unsigned, UTF-8's among them, needs no second test.
    auto in_word = [](unsigned char b) { return b > ' ' || !is_space(b); };
    // The sentry flushes the prompt, and fails on a stream failed or ended.
    std::istream::sentry ok(std::cin, true);
    std::streambuf *in = std::cin.rdbuf();
    // A failed read throws out of libstdc++'s stream buffer, read directly here.
    try {
        int c = EOF;
        if (ok)
            c = take_run(in->sgetc(), in_space, ignore);
        while (c != EOF && !is_space(c) && len < size - 1) {
            word[len++] = static_cast<char>(c);
            c = in->snextc();
        }
        if (c != EOF && !is_space(c)) {
            // len is the cut, size - 1; a lead byte in its last four may announce more.
            std::size_t lead = len - 1;
            while (lead > len - 4 && (word[lead] & 0xC0) == 0x80)
                lead--;
            auto b = static_cast<unsigned char>(word[lead]);
            int bytes = b < 0xC2 || b > 0xF4 ? 0 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
            // Unicode's table narrows the second byte after E0, ED, F0 and F4,
            // which rules out overlong forms, surrogates and what is above U+10FFFF.
            int low = b == 0xE0 ? 0xA0 : b == 0xF0 ? 0x90 : 0x80;
            int high = b == 0xED ? 0x9F : b == 0xF4 ? 0x8F : 0xBF;
            int second = len - lead > 1 ? static_cast<unsigned char>(word[lead + 1]) : c;
            // The character goes only if it is well-formed and all its bytes follow.
            int missing = second < low || second > high ? 0 : bytes - static_cast<int>(len - lead);
            while (missing > 0 && (c & 0xC0) == 0x80) {
                if (--missing == 0)
                    len = lead;
                c = in->snextc();
            }
        }
        c = take_run(c, in_word, ignore);
        if (c == EOF)
            std::cin.setstate(std::ios::eofbit);
    } catch (...) {
        std::cin.setstate(std::ios::badbit);
    }
    word[len] = '\0';
}

// A file's offset goes back to the first byte not taken; a pipe's cannot.
static void leave_unread()
{
    std::streampos at = std::cin.rdbuf()->pubseekoff(0, std::ios::cur, std::ios::in);
    if (at != std::streampos(-1))
        std::cin.rdbuf()->pubseekpos(at, std::ios::in);
}

int main()
{
    char fio[3][25];

    // Unsynchronised with C stdio, the streams buffer for themselves.
    std::ios::sync_with_stdio(false);
    std::cout << "Your surname: ";
    read_word(fio[0], sizeof fio[0]);
    std::cout << "\nYour name: ";
    read_word(fio[1], sizeof fio[1]);
    std::cout << "\nYour patronymic name: ";
    read_word(fio[2], sizeof fio[2]);
    std::cout << "\n" << fio[0] << ' ' << fio[1] << ' ' << fio[2] << '\n' << std::flush;
    leave_unread();
    // libc++ reads through C's stdin, whose error flag alone tells a failed read.
    return std::cin.bad() || std::ferror(stdin) || !std::cout ? 1 : 0;
}
