/*
 * Tests for a file by opening it for binary reading, so one that cannot be opened counts as
 * missing.
 */
#include "core/FileExists.h"

#include "platform/win32/FileSystem.h"

#include <cstdio>

bool FileExists(WString folder, std::u16string_view name)
{
    if (!folder.empty() && folder.back() != u'\\')
    {
        folder += u'\\';
    }
    folder += name;
    FILE* file = _wfopen(folder.c_str(), u"rb");
    if (!file)
    {
        return false;
    }
    std::fclose(file);
    return true;
}
