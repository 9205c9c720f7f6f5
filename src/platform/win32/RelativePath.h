#pragma once
// Names taken from outside data (a scene's texture, an import, a saved object)
// are opened below a root folder; such a name must stay there: no leading
// separator, no drive or other ":" form, and no ".." level. Narrow and wide
// names are checked alike, as the characters that matter are all ASCII.

#include <string_view>

template <class Char> bool StaysBelowRoot(std::basic_string_view<Char> path)
{
    const auto isSeparator = [](Char c) { return c == Char('\\') || c == Char('/'); };
    if ((!path.empty() && isSeparator(path[0])) ||
        path.find(Char(':')) != std::basic_string_view<Char>::npos)
    {
        return false;
    }
    size_t start = 0;
    while (start <= path.size())
    {
        size_t end = start;
        while (end < path.size() && !isSeparator(path[end]))
        {
            ++end;
        }
        const std::basic_string_view<Char> level = path.substr(start, end - start);
        if (level.size() == 2 && level[0] == Char('.') && level[1] == Char('.'))
        {
            return false;
        }
        start = end + 1;
    }
    return true;
}
