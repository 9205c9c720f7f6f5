#pragma once
// Which of several data roots holds a file of a given name, so that add-on
// folders listed first override the base data. Each root's files (not its
// subfolders) are listed once by Rebuild; names are compared with A to Z
// lower-cased.

#include "core/Strings.h"

#include <functional>
#include <map>
#include <set>
#include <string_view>

class FileIndex
{
public:
    FileIndex();

    // Roots in order of precedence, absolute or relative to the executable's
    // folder. Callers append to it and then call Rebuild.
    WStringList m_roots;

    void Rebuild();

    // The first root that holds the file; the last root when none does (empty
    // without roots), so that a path built from it falls back to the last root.
    WString FindFolder(std::u16string_view fileName) const;
    // Every root that holds the file, in order.
    WStringList FindAllFolders(std::u16string_view fileName) const;

private:
    using NameSet = std::set<WString, std::less<>>;

    void ScanRoot(const WString& root);
    bool Holds(const WString& root, std::u16string_view lowerName) const;

    std::map<WString, NameSet, std::less<>> m_nameSets;
    WString m_moduleFolder;
};
