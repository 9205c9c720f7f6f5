/*
 * Cuts paths at their last backslash; a path with forward slashes must be converted first.
 */
#include "parkdata/PathNames.h"

#include <algorithm>

WString ExtractFileName(std::u16string_view path)
{
    const size_t slash = path.rfind(u'\\');
    // A path that ends in a backslash gives an empty name.
    return WString(slash == std::u16string_view::npos ? path : path.substr(slash + 1));
}

WString ExtractFilePath(std::u16string_view path)
{
    const size_t slash = path.rfind(u'\\');
    return slash == std::u16string_view::npos ? WString() : WString(path.substr(0, slash));
}

void ConvertSlashesToBackslashes(WString& path)
{
    std::replace(path.begin(), path.end(), u'/', u'\\');
}
