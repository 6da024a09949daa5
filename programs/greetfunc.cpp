// greetfunc: asks for a name and greets the first word of the answer through
// print_name.
#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <iostream>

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

// Reads one white-space-delimited word into word[0..size-1], zero-terminated.
// A longer word is cut to size - 1 bytes, less a well-formed UTF-8 character
// that the cut would split; any other bytes are kept as they came. The rest
// of the word is read and dropped, so that it is neither the next answer nor
// left for the next reader of the input. A read that fails ends the word as
// the end of input would, and marks std::cin bad.
static void read_word(char *word, std::size_t size)
{
    std::size_t len = 0;
    // The sentry flushes the prompt; the white space before the word and the
    // word itself are taken straight from the buffer, since a stream call per
    // byte is slow.
    std::istream::sentry ok(std::cin, true);

    if (!ok) {
        word[0] = '\0';
        return;
    }
    std::streambuf *in = std::cin.rdbuf();
    // libstdc++'s file buffer reports a failed read by throwing. The stream's
    // own members catch that and set badbit; reading the buffer directly, so
    // must this routine, or the program would abort.
    try {
        int c = skip(in->sgetc(), true);
        while (c != EOF && !is_space(c) && len < size - 1) {
            word[len++] = static_cast<char>(c);
            c = in->snextc();
        }
        if (c != EOF && !is_space(c)) {
            // The cut splits a character when a lead byte among the last
            // four stored, followed only by continuation bytes, announces
            // more of them than it has, and they come after the cut.
            std::size_t lead = len - 1;
            while (lead > len - 4 && (word[lead] & 0xC0) == 0x80)
                lead--;
            auto b = static_cast<unsigned char>(word[lead]);
            int bytes = 0;
            if (b >= 0xC2 && b <= 0xDF)
                bytes = 2;
            else if (b >= 0xE0 && b <= 0xEF)
                bytes = 3;
            else if (b >= 0xF0 && b <= 0xF4)
                bytes = 4;
            int missing = bytes - static_cast<int>(len - lead);
            while (missing > 0 && (c & 0xC0) == 0x80) {
                if (--missing == 0)
                    len = lead;
                c = in->snextc();
            }
        }
        c = skip(c, false);
        if (c == EOF)
            std::cin.setstate(std::ios::eofbit);
    } catch (...) {
        std::cin.setstate(std::ios::badbit);
    }
    word[len] = '\0';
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

static void print_name(const char *name)
{
    std::cout << "Hello: " << name << '\n' << std::flush;
}

int main()
{
    char name[20];

    // Unsynchronised with C stdio, the streams buffer for themselves, which
    // reads long input several times faster; std::cin stays tied to std::cout.
    std::ios::sync_with_stdio(false);
    std::cout << "What is your name: ";
    read_word(name, sizeof name);
    print_name(name);
    leave_unread();
    // 1 when standard input could not be read or the greeting went unwritten.
    // libc++ reads through C's stdin, which takes a failed read for the end
    // of input; only its error flag still tells.
    return std::cin.bad() || std::ferror(stdin) || !std::cout ? 1 : 0;
}
