// sumfront: asks for two integers and writes their 16-bit sum.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <iostream>

static std::int16_t sum(std::int16_t a, std::int16_t b)
{
    std::int16_t c = static_cast<std::int16_t>(a + b);
    return c;
}

// The value of c as a hexadecimal digit, or 16 when it is none.
static int digit(int c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return 16;
}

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

// Reads a signed decimal, 0x-hexadecimal or 0-octal integer modulo 65536.
// Where none begins, *n is left alone and std::cin is marked failed.
static void read_integer(std::int16_t *n)
{
    // The sentry flushes the prompt, and fails on a stream failed or ended.
    std::istream::sentry ok(std::cin, true);
    if (!ok)
        return;
    std::streambuf *in = std::cin.rdbuf();
    std::uint16_t v = 0;
    bool negative = false;
    bool found = false;
    int base = 10;
    // A failed read throws out of libstdc++'s stream buffer, read directly here.
    try {
        // Testing b <= ' ' first lets GCC unroll the scan of white space.
        auto in_space = [](char b) { return b <= ' ' && is_space(b); };
        int c = take_run(in->sgetc(), in_space, [](const char *, std::streamsize) {});
        if (c == '+' || c == '-') {
            negative = c == '-';
            c = in->snextc();
        }
        if (c == '0') {
            // 0 alone is a number; 0x is none until a digit follows.
            found = true;
            base = 8;
            c = in->snextc();
            if (c == 'x' || c == 'X') {
                found = false;
                base = 16;
                c = in->snextc();
            }
        }
        // A digit 17 or more places from a block's end is multiplied by base^16 or more, 0 mod 65536.
        auto add = [&v, base](const char *digits, std::streamsize count) {
            for (std::streamsize i = std::max<std::streamsize>(count - 16, 0); i < count; i++)
                v = static_cast<std::uint16_t>(v * base + digit(static_cast<unsigned char>(digits[i])));
        };
        if (digit(c) < base) {
            found = true;
            c = take_run(c, [base](unsigned char b) { return digit(b) < base; }, add);
        }
        if (c == EOF)
            std::cin.setstate(std::ios::eofbit);
    } catch (...) {
        std::cin.setstate(std::ios::badbit);
    }
    if (found)
        *n = static_cast<std::int16_t>(negative ? -v : v);
    else
        std::cin.setstate(std::ios::failbit);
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
    std::int16_t a = 0;
    std::int16_t b = 0;
    std::int16_t res;

    // Unsynchronised with C stdio, the streams buffer for themselves.
    std::ios::sync_with_stdio(false);
    std::cout << "a = ";
    read_integer(&a);
    std::cout << "b = ";
    read_integer(&b);
    res = sum(a, b);
    std::cout << "summa: " << res << '\n' << std::flush;
    leave_unread();
    // libc++ reads through C's stdin, whose error flag alone tells a failed read.
    return std::cin && !std::ferror(stdin) && std::cout ? 0 : 1;
}
