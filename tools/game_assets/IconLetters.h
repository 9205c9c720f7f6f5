#pragma once
// The capital letters the generated button icons are lettered with: five
// texels wide and seven high, drawn on a grid of six texels per letter.

#include <array>
#include <string_view>

namespace gameassets {

constexpr int kLetterColumns = 5;
constexpr int kLetterRows = 7;
// A letter and the gap after it.
constexpr int kLetterPitch = kLetterColumns + 1;

// Each row of a letter, its leftmost texel first; "#" is ink.
constexpr std::array<std::array<std::string_view, kLetterRows>, 26> kLetters{{
    {".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}, // A
    {"####.", "#...#", "#...#", "####.", "#...#", "#...#", "####."}, // B
    {".###.", "#...#", "#....", "#....", "#....", "#...#", ".###."}, // C
    {"####.", "#...#", "#...#", "#...#", "#...#", "#...#", "####."}, // D
    {"#####", "#....", "#....", "####.", "#....", "#....", "#####"}, // E
    {"#####", "#....", "#....", "####.", "#....", "#....", "#...."}, // F
    {".###.", "#...#", "#....", "#.###", "#...#", "#...#", ".####"}, // G
    {"#...#", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}, // H
    {".###.", "..#..", "..#..", "..#..", "..#..", "..#..", ".###."}, // I
    {"..###", "...#.", "...#.", "...#.", "...#.", "#..#.", ".##.."}, // J
    {"#...#", "#..#.", "#.#..", "##...", "#.#..", "#..#.", "#...#"}, // K
    {"#....", "#....", "#....", "#....", "#....", "#....", "#####"}, // L
    {"#...#", "##.##", "#.#.#", "#.#.#", "#...#", "#...#", "#...#"}, // M
    {"#...#", "#...#", "##..#", "#.#.#", "#..##", "#...#", "#...#"}, // N
    {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}, // O
    {"####.", "#...#", "#...#", "####.", "#....", "#....", "#...."}, // P
    {".###.", "#...#", "#...#", "#...#", "#.#.#", "#..#.", ".##.#"}, // Q
    {"####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"}, // R
    {".####", "#....", "#....", ".###.", "....#", "....#", "####."}, // S
    {"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."}, // T
    {"#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}, // U
    {"#...#", "#...#", "#...#", "#...#", "#...#", ".#.#.", "..#.."}, // V
    {"#...#", "#...#", "#...#", "#.#.#", "#.#.#", "#.#.#", ".#.#."}, // W
    {"#...#", "#...#", ".#.#.", "..#..", ".#.#.", "#...#", "#...#"}, // X
    {"#...#", "#...#", ".#.#.", "..#..", "..#..", "..#..", "..#.."}, // Y
    {"#####", "....#", "...#.", "..#..", ".#...", "#....", "#####"}, // Z
}};

// Whether the texel at (column, row) of the word, on its grid of letters, is ink; false in
// the gaps, outside the word and for anything but a capital letter.
constexpr bool WordInk(std::string_view word, int column, int row)
{
    if (column < 0 || row < 0 || row >= kLetterRows)
    {
        return false;
    }
    const auto index = static_cast<size_t>(column / kLetterPitch);
    const int within = column % kLetterPitch;
    if (index >= word.size() || within >= kLetterColumns || word[index] < 'A' || word[index] > 'Z')
    {
        return false;
    }
    return kLetters[static_cast<size_t>(word[index] - 'A')][static_cast<size_t>(row)]
                   [static_cast<size_t>(within)] == '#';
}

// The width of the word on its grid of letters, without the gap after the last one.
constexpr int WordColumns(std::string_view word)
{
    return word.empty() ? 0 : static_cast<int>(word.size()) * kLetterPitch - 1;
}

} // namespace gameassets
