// The bytes that straddle a word's cut, one row for each row of Unicode's
// table of well-formed UTF-8 byte sequences and each malformed class beside
// it, which each program of words runs at its own cut; and the words that
// its cases are made of, so that every length follows the program's limit.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace dialogues {

struct CutSequence {
    const char *name;
    std::string bytes;  // the sequence, then nothing but the word's end
    std::size_t before; // how many of its bytes come before the cut
    std::string kept;   // what of it stays in the word
};

// A well-formed character that the cut splits is left out whole; a
// sequence that Unicode's table rules out is no character, and its bytes
// before the cut are kept as they come.
inline const std::vector<CutSequence> cut_sequences = {
    {"c2_80", "\xC2\x80", 1, ""},
    {"df_bf", "\xDF\xBF", 1, ""},
    {"e0_a0_80", "\xE0\xA0\x80", 1, ""},
    {"e0_bf_bf_cut_after_two", "\xE0\xBF\xBF", 2, ""},
    {"e1_80_80", "\xE1\x80\x80", 1, ""},
    {"ec_bf_bf", "\xEC\xBF\xBF", 2, ""},
    {"ed_80_80", "\xED\x80\x80", 1, ""},
    {"ed_9f_bf", "\xED\x9F\xBF", 2, ""},
    {"ee_80_80", "\xEE\x80\x80", 1, ""},
    {"ef_bf_bf", "\xEF\xBF\xBF", 2, ""},
    {"f0_90_80_80", "\xF0\x90\x80\x80", 1, ""},
    {"f0_bf_bf_bf_cut_after_three", "\xF0\xBF\xBF\xBF", 3, ""},
    {"f1_80_80_80", "\xF1\x80\x80\x80", 2, ""},
    {"f3_bf_bf_bf", "\xF3\xBF\xBF\xBF", 3, ""},
    {"f4_80_80_80", "\xF4\x80\x80\x80", 1, ""},
    {"f4_8f_bf_bf", "\xF4\x8F\xBF\xBF", 2, ""},
    // Overlong forms.
    {"overlong_e0_80_80", "\xE0\x80\x80", 1, "\xE0"},
    {"overlong_e0_9f_bf_cut_after_two", "\xE0\x9F\xBF", 2, "\xE0\x9F"},
    {"overlong_f0_80_80_80", "\xF0\x80\x80\x80", 1, "\xF0"},
    {"overlong_f0_8f_bf_bf_cut_after_three", "\xF0\x8F\xBF\xBF", 3, "\xF0\x8F\xBF"},
    // Surrogates.
    {"surrogate_ed_a0_80", "\xED\xA0\x80", 1, "\xED"},
    {"surrogate_ed_bf_bf_cut_after_two", "\xED\xBF\xBF", 2, "\xED\xBF"},
    // Above U+10FFFF.
    {"above_f4_90_80_80", "\xF4\x90\x80\x80", 1, "\xF4"},
    {"above_f4_bf_bf_bf_cut_after_two", "\xF4\xBF\xBF\xBF", 2, "\xF4\xBF"},
    // A second byte that is no continuation at all.
    {"c2_then_lead", "\xC2\xC3\xA9", 1, "\xC2"},
};

// count letters, a to z and round again: a word of that many bytes.
inline std::string letters(std::size_t count)
{
    std::string word;
    for (std::size_t i = 0; i < count; i++)
        word += static_cast<char>('a' + i % 26);
    return word;
}

// count Cyrillic letters, of two bytes each.
inline std::string cyrillic(std::size_t count)
{
    std::string word;
    for (std::size_t i = 0; i < count; i++)
        word += "Ж";
    return word;
}

} // namespace dialogues
