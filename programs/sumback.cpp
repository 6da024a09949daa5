// sumback: asks for two integers and writes their 16-bit sum.
#include <cstdint>
#include <algorithm>
#include <cstdio>
#include <iostream>

static std::int16_t sum(std::int16_t a, std::int16_t b);

// The value of the character c as a hexadecimal digit, or 16 when it is
// none; a digit of a smaller base is one below that base.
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

// Whether c is white space as the C locale has it: a space, \t, \n, \v, \f
// or \r. Written out, where std::isspace would be a call into the C library
// for each byte; most bytes are above ' ', and the first comparison tells.
static bool is_space(int c)
{
    return c <= ' ' && (c == ' ' || (c >= '\t' && c <= '\r'));
}

// Takes from the input the run of bytes, from c, the byte it is at, on, that
// are white space (space true) or that are not (space false), and returns
// the byte after the run, left in the input, or EOF. What the stream buffer
// holds already is looked at a block at a time rather than with a call a
// byte: copied out, and the bytes after the run given back, which the buffer
// takes since it has just handed them out. libc++'s buffer holds nothing
// ahead, and is read a byte at a time.
static int skip(int c, bool space)
{
    std::streambuf *in = std::cin.rdbuf();

    while (c != EOF && is_space(c) == space) {
        char block[8192];
        const std::streamsize most = sizeof block;
        // What the buffer holds, from c on: handed out without a read, so it
        // takes back whatever is given back. libc++'s holds nothing, and
        // hands out c alone.
        std::streamsize n = in->in_avail();
        n = in->sgetn(block, n < 1 ? 1 : n < most ? n : most);
        auto ends_run = [space](char b) { return is_space(b) != space; };
        std::streamsize taken = std::find_if(block, block + n, ends_run) - block;
        for (; n > taken; n--)
            in->sungetc();
        c = in->sgetc();
    }
    return c;
}

// Takes the run of digits of base, from c, the byte the input is at, on, into
// *v, as *v * base + digit for each, modulo 65536, and returns the byte after
// the run, left in the input, or EOF. The buffer is looked at a block at a
// time, as skip does. Only the last 16 digits of a block are worked in:
// base^16 is a multiple of 65536 for base 8, 10 and 16, so the digits before
// them, and *v as it was, add a multiple of 65536.
static int read_digits(int c, std::uint16_t *v, int base)
{
    std::streambuf *in = std::cin.rdbuf();

    while (digit(c) < base) {
        char block[8192];
        const std::streamsize most = sizeof block;
        std::streamsize n = in->in_avail();
        n = in->sgetn(block, n < 1 ? 1 : n < most ? n : most);
        auto ends_run = [base](char b) { return digit(static_cast<unsigned char>(b)) >= base; };
        std::streamsize taken = std::find_if(block, block + n, ends_run) - block;
        for (; n > taken; n--)
            in->sungetc();
        for (std::streamsize i = taken > 16 ? taken - 16 : 0; i < taken; i++)
            *v = static_cast<std::uint16_t>(*v * base + digit(static_cast<unsigned char>(block[i])));
        c = in->sgetc();
    }
    return c;
}

// Reads a decimal, 0x-hexadecimal or 0-octal integer with an optional sign,
// taken modulo 65536 so that a number of any length wraps. When no number
// begins here, *n is left alone, std::cin is marked failed and the character
// that stopped the read stays in the input. A read that fails ends the
// number as the end of input would, and marks std::cin bad.
static void read_integer(std::int16_t *n)
{
    // The sentry flushes the prompt and returns at once when the stream is
    // failed or at its end, as for the standard extractors; the white space is
    // skipped here, since the sentry takes it a call a byte.
    std::istream::sentry ok(std::cin, true);
    if (!ok)
        return;

    std::streambuf *in = std::cin.rdbuf();
    std::uint16_t v = 0;
    bool negative = false;
    bool found = false;
    int base = 10;
    // libstdc++'s file buffer reports a failed read by throwing. The stream's
    // own members catch that and set badbit; reading the buffer directly, so
    // must this routine, or the program would abort.
    try {
        int c = skip(in->sgetc(), true);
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
        if (digit(c) < base) {
            found = true;
            c = read_digits(c, &v, base);
        }
        if (c == EOF)
            std::cin.setstate(std::ios::eofbit);
    } catch (...) {
        std::cin.setstate(std::ios::badbit);
    }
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
    // 1 tells a caller that an operand was missing, standard input could not
    // be read, or the result went unwritten. libc++ reads through C's stdin,
    // which takes a failed read for the end of input; only its error flag
    // still tells.
    return std::cin && !std::ferror(stdin) && std::cout ? 0 : 1;
}

static std::int16_t sum(std::int16_t a, std::int16_t b)
{
    std::int16_t c = static_cast<std::int16_t>(a + b);
    return c;
}
