#pragma once
// The credits file: UTF-16 text in blocks separated by lines of fewer than
// two characters; a block is a heading line followed by body lines, which
// are joined with a line feed after each.

#include "core/Strings.h"

#include <string_view>

struct CreditsText
{
    // The longest line read at once; a longer one goes on as the next line.
    static constexpr size_t kMaxLine = 2000;

    // Splits the file's bytes into headings and bodies; false for a file
    // without a block.
    bool Parse(std::string_view bytes);
    // The first text folder whose "credits_<language>.txt" reads and is not empty.
    bool Load(const WStringList& textFolders, std::u16string_view language);

    WStringList headings;
    WStringList bodies;
};
