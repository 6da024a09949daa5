// sumback: asks for two integers and writes their 16-bit sum.
#include <cstdint>
#include <iostream>

static std::int16_t sum(std::int16_t a, std::int16_t b);

// Reads a decimal, 0x-hexadecimal or 0-octal integer with an optional sign,
// taken modulo 65536 so that a number of any length wraps. When no number
// begins here, *n is left alone, std::cin is marked failed and the character
// that stopped the read stays in the input.
static void read_integer(std::int16_t *n)
{
    // As for the standard extractors: the sentry flushes the prompt, skips
    // white space and returns at once when the stream is failed or at its end.
    std::istream::sentry ok(std::cin);
    if (!ok)
        return;

    std::streambuf *in = std::cin.rdbuf();
    std::uint16_t v = 0;
    bool negative = false;
    bool found = true;
    int base = 10;
    int c = in->sgetc();
    auto digit = [&base](int ch) {
        int d = base;
        if (ch >= '0' && ch <= '9')
            d = ch - '0';
        else if (ch >= 'a' && ch <= 'f')
            d = ch - 'a' + 10;
        else if (ch >= 'A' && ch <= 'F')
            d = ch - 'A' + 10;
        return d < base ? d : -1;
    };

    if (c == '+' || c == '-') {
        negative = c == '-';
        c = in->snextc();
    }
    if (c == '0') {
        base = 8;
        c = in->snextc();
        if (c == 'x' || c == 'X') {
            base = 16;
            c = in->snextc();
            found = digit(c) >= 0;
        }
    } else {
        found = digit(c) >= 0;
    }
    for (int d; (d = digit(c)) >= 0; c = in->snextc())
        v = static_cast<std::uint16_t>(v * base + d);
    if (c == EOF)
        std::cin.setstate(std::ios::eofbit);
    if (!found) {
        std::cin.setstate(std::ios::failbit);
        return;
    }
    *n = static_cast<std::int16_t>(negative ? -v : v);
}

// Standard input is read ahead in blocks. When it is a file, its offset is
// put back to the first byte not taken, so that whoever reads the file next
// goes on from there; a pipe or a terminal cannot take bytes back, and there
// the position is unknown and nothing is done. (So it is with libc++, whose
// std::cin reads through C's stdin: the C library puts a file back at exit.)
static void leave_unread()
{
    std::streambuf *in = std::cin.rdbuf();
    std::streampos at = in->pubseekoff(0, std::ios::cur, std::ios::in);
    if (at != std::streampos(-1))
        in->pubseekpos(at, std::ios::in);
}

int main()
{
    std::int16_t a = 0;
    std::int16_t b = 0;
    std::int16_t res;

    // Unsynchronised with C stdio, the streams buffer for themselves, which
    // reads long input several times faster; std::cin stays tied to std::cout.
    std::ios::sync_with_stdio(false);
    std::cout << "a = ";
    read_integer(&a);
    std::cout << "b = ";
    read_integer(&b);
    res = sum(a, b);
    std::cout << "summa: " << res << '\n' << std::flush;
    leave_unread();
    // 1 tells a caller that an operand was missing or the result went unwritten.
    return std::cin && std::cout ? 0 : 1;
}

static std::int16_t sum(std::int16_t a, std::int16_t b)
{
    std::int16_t c = static_cast<std::int16_t>(a + b);
    return c;
}
