/*
 * What the floors share. A floor is the cheapest C program that holds one
 * program's typical dialogue with the same read(2) and write(2) calls, so it
 * handles that dialogue and little else: all answers arrive in one read, and
 * words and numbers are parsed only as far as the dialogue needs.
 */
#ifndef FLOOR_H
#define FLOOR_H

#include <stddef.h>
#include <unistd.h>

/* The size of each read(2) that the programs make with libstdc++, whose
 * stream buffer reads one byte less than its 8192. */
#define FLOOR_BLOCK 8191

static inline int is_space(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

static inline size_t read_block(char *buf)
{
    ssize_t n = read(0, buf, FLOOR_BLOCK);
    return n > 0 ? (size_t)n : 0;
}

/* A floor keeps no exit status, so it does not look at what write returns. */
static inline void put(const char *s, size_t len)
{
    (void)!write(1, s, len);
}

/* The programs' words, from the tests' table (texts.h, made by the build):
 * put_text writes one of them, or any string literal, whole. */
#include "texts.h"
#define put_text(literal) put(literal, sizeof literal - 1)

/* Leaves what was read but not taken, in[pos..len), for the next reader of
 * a file, as the programs do. */
static inline void give_back(size_t len, size_t pos)
{
    if (pos < len)
        (void)lseek(0, (off_t)pos - (off_t)len, SEEK_CUR);
}

/* Appends the next word of in[*pos..len) to out, cut to max bytes, and
 * returns where out now ends. */
static inline char *next_word(const char *in, size_t len, size_t *pos, char *out, size_t max)
{
    size_t i = *pos;
    size_t n = 0;

    while (i < len && is_space(in[i]))
        i++;
    for (; i < len && !is_space(in[i]); i++)
        if (n < max)
            out[n++] = in[i];
    *pos = i;
    return out + n;
}

#endif
