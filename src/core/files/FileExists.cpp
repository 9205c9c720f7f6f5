/*
 * Joins folder and name and lets IsReadableFile decide; with an empty folder, name is tested
 * alone.
 */
#include "core/files/FileExists.h"

#include "core/files/FileAccess.h"

bool FileExists(WString folder, std::u16string_view name)
{
    if (!folder.empty() && folder.back() != u'\\')
    {
        folder += u'\\';
    }
    folder += name;
    return IsReadableFile(folder);
}
