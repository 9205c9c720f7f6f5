/*
 * Copies an effect's text line by line into one output string and puts the text of each quoted
 * include in place of its line, going down recursively. The levels append to the same output, so
 * the size limit covers the whole result, and the first failure ends them all with its reason in
 * error.
 */
#include "platform/d3dx9/effects/EffectIncludes.h"

#include "platform/d3dx9/effects/FxParser.h"

#include <fstream>
#include <iterator>

bool EffectIncludes::Expand(const std::filesystem::path& folder, std::string_view source,
                            std::string& out, std::string& error)
{
    out.clear();
    error.clear();
    return ExpandLevel(folder, source, 0, out, error);
}

bool EffectIncludes::ExpandLevel(const std::filesystem::path& folder, std::string_view source,
                                 int depth, std::string& out, std::string& error)
{
    size_t start = 0;
    while (start < source.size())
    {
        const size_t end = source.find('\n', start);
        const size_t next = end == std::string_view::npos ? source.size() : end + 1;
        const std::string_view line = source.substr(start, next - start);
        start = next;
        const std::string_view name = IncludedName(line);
        if (name.empty())
        {
            out.append(line);
            continue;
        }
        const std::string quoted = "cannot include \"" + std::string(name) + "\"";
        // The source itself is depth 0, so a chain of eight nested files passes and a ninth is
        // refused; this also ends a file that includes itself.
        if (depth >= kMaxDepth || name.find_first_of("/\\:") != std::string_view::npos ||
            name == "." || name == "..")
        {
            error = quoted;
            return false;
        }
        std::string included;
        if (!ReadWhole(folder / std::string(name), included))
        {
            error = quoted;
            return false;
        }
        // The inner call has already set error, so its reason is kept.
        if (!ExpandLevel(folder, included, depth + 1, out, error))
        {
            return false;
        }
        // The include line went away with its own line break, so a file that ends without one
        // would run into the line that follows.
        if (!out.empty() && out.back() != '\n')
        {
            out += '\n';
        }
        if (out.size() > FxParser::kMaxSourceBytes)
        {
            error = quoted + ": the effect grows too large";
            return false;
        }
    }
    return true;
}

bool EffectIncludes::ReadWhole(const std::filesystem::path& path, std::string& text)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
    {
        return false;
    }
    // The size is taken from the end position, so a file that is too large is refused before its
    // text is read.
    file.seekg(0, std::ios::end);
    const std::streamoff size = file.tellg();
    if (size < 0 || size_t(size) > FxParser::kMaxSourceBytes)
    {
        return false;
    }
    file.seekg(0);
    text.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    return true;
}

// The result is a view into line. For two spaces and then #include "a.fxh", hash is 2, the quotes
// are at 11 and 17, and the 5 characters from 12 are returned. An include in angle brackets has no
// quotes and stays in the text as it is.
std::string_view EffectIncludes::IncludedName(std::string_view line)
{
    const size_t hash = line.find_first_not_of(" \t");
    if (hash == std::string_view::npos || line.compare(hash, 8, "#include") != 0)
    {
        return {};
    }
    const size_t open = line.find('"', hash + 8);
    const size_t close = open == std::string_view::npos ? open : line.find('"', open + 1);
    if (close == std::string_view::npos)
    {
        return {};
    }
    return line.substr(open + 1, close - open - 1);
}
