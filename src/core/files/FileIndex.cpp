/*
 * Keeps one set of lower-cased file names per root and answers lookups from these sets without
 * touching the disk. Rebuild fills them through ScanRoot, and FindFolder and FindAllFolders lower
 * the name once and ask Holds root by root in list order. Changes to m_roots or to the folders
 * show up fully only after the next Rebuild.
 */
#include "core/files/FileIndex.h"

#include "core/StringConvert.h"
#include "core/files/PathHelpers.h"
#include "platform/win32/FileSystem.h"

namespace {
// A drive, or on this system a leading separator, makes a root absolute.
bool IsAbsolute(std::u16string_view root)
{
    return root.find(u':') != std::u16string_view::npos ||
           (!root.empty() && (root[0] == u'\\' || root[0] == u'/'));
}
} // namespace

FileIndex::FileIndex() : m_moduleFolder(GetModuleFolder()) {}

void FileIndex::Rebuild()
{
    m_nameSets.clear();
    for (const WString& root : m_roots)
    {
        ScanRoot(root);
    }
}

void FileIndex::ScanRoot(const WString& root)
{
    const WString pattern = (IsAbsolute(root) ? root : m_moduleFolder + u"\\" + root) + u"\\*.*";
    // Creates the set before listing, so an unreadable root gets an empty one. A root listed twice
    // shares a single set.
    NameSet& names = m_nameSets[root];
    WIN32_FIND_DATAW data;
    HANDLE find = FindFirstFileW(pattern.c_str(), &data);
    if (find == INVALID_HANDLE_VALUE)
    {
        return;
    }
    do
    {
        if (!(data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
        {
            names.insert(ToLowerAscii(std::u16string_view(data.cFileName)));
        }
    } while (FindNextFileW(find, &data));
    FindClose(find);
}

// lowerName must already be lower-cased, as the stored names are. A root appended since the last
// Rebuild has no set and holds nothing.
bool FileIndex::Holds(const WString& root, std::u16string_view lowerName) const
{
    const auto set = m_nameSets.find(std::u16string_view(root));
    return set != m_nameSets.end() && set->second.contains(lowerName);
}

WString FileIndex::FindFolder(std::u16string_view fileName) const
{
    const WString lowerName = ToLowerAscii(fileName);
    for (const WString& root : m_roots)
    {
        if (Holds(root, lowerName))
        {
            return root;
        }
    }
    // This fallback looks just like a hit in the last root, so the result does not prove that the
    // file exists.
    return m_roots.empty() ? WString() : m_roots.back();
}

WStringList FileIndex::FindAllFolders(std::u16string_view fileName) const
{
    const WString lowerName = ToLowerAscii(fileName);
    WStringList folders;
    for (const WString& root : m_roots)
    {
        if (Holds(root, lowerName))
        {
            folders.push_back(root);
        }
    }
    return folders;
}
