#pragma once
// The quoted includes of an effect's text ('#include "name"' lines), read from
// the effect's own folder and spliced in where they stand, as the DirectX
// effect compiler finds them beside the file. Only plain file names are read,
// so nothing outside that folder is.

#include <filesystem>
#include <string>
#include <string_view>

class EffectIncludes
{
public:
    static constexpr int kMaxDepth = 8;

    // The source with its includes spliced in. False, with the reason in
    // error, when an include names no plain file of the folder, cannot be
    // read, nests deeper than kMaxDepth or makes the text too large.
    static bool Expand(const std::filesystem::path& folder, std::string_view source,
                       std::string& out, std::string& error);

    // The whole file, when it is no larger than an effect may be.
    static bool ReadWhole(const std::filesystem::path& path, std::string& text);

private:
    static bool ExpandLevel(const std::filesystem::path& folder, std::string_view source, int depth,
                            std::string& out, std::string& error);
    // The name of a line '#include "name"', empty for any other line.
    static std::string_view IncludedName(std::string_view line);
};
