// greetname: asks for a name and greets the first word of the answer.
#include <cctype>
#include <cstddef>
#include <iostream>

// Reads one white-space-delimited word into word[0..size-1], zero-terminated.
// A longer word is cut to size - 1 bytes, less any UTF-8 character the cut
// would split; the rest of it is read and dropped, so that it is neither the
// next answer nor left for the next reader of the input.
static void read_word(char *word, std::size_t size)
{
    std::size_t len = 0;
    // The sentry flushes the prompt and skips white space; the word itself is
    // taken straight from the buffer, since a stream call per byte is slow.
    std::istream::sentry ok(std::cin);

    if (ok) {
        std::streambuf *in = std::cin.rdbuf();
        int c = in->sgetc();
        while (c != EOF && !std::isspace(c) && len < size - 1) {
            word[len++] = static_cast<char>(c);
            c = in->snextc();
        }
        if (c != EOF && (c & 0xC0) == 0x80) {
            // A continuation byte next means the cut fell inside a character:
            // back up over the part of it already stored.
            std::size_t start = len;
            while (start > 0 && len - start < 3 && (word[start - 1] & 0xC0) == 0x80)
                start--;
            if (start > 0 && (word[start - 1] & 0xC0) == 0xC0)
                len = start - 1;
        }
        while (c != EOF && !std::isspace(c))
            c = in->snextc();
        if (c == EOF)
            std::cin.setstate(std::ios::eofbit);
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

int main()
{
    char name[20];

    // Unsynchronised with C stdio, the streams buffer for themselves, which
    // reads long input several times faster; std::cin stays tied to std::cout.
    std::ios::sync_with_stdio(false);
    std::cout << "What is your name: ";
    read_word(name, sizeof name);
    std::cout << "Hello: " << name << '\n' << std::flush;
    leave_unread();
    return std::cout ? 0 : 1;
}
