#include "core/files/UserFolders.h"

#include "platform/win32/FileSystem.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace {
WStringList& FolderNames()
{
    static WStringList names;
    return names;
}

WStringList& FolderPaths()
{
    static WStringList paths;
    return paths;
}

WString& RememberedDirectory()
{
    static WString directory;
    return directory;
}

WString FolderName(uint32_t kind)
{
    const WStringList& names = FolderNames();
    return kind < names.size() ? names[kind] : WString();
}

// base + "\" + the kind's name. Names come from the version file: one that is
// absolute or climbs out of its base is refused, so the tree stays where it belongs.
bool JoinName(const WString& base, uint32_t kind, WString& out)
{
    const WString name = FolderName(kind);
    std::u16string checked;
    if (!platform::JoinUnderRoot(base, name, checked))
    {
        return false;
    }
    out = base + u"\\" + name;
    return true;
}

bool CanEnter(const WString& path)
{
    return _wchdir(path.c_str()) == 0;
}

// Steps 4 and 5 of the tree: the folder must exist and be entered.
bool EnterOrCreate(const WString& path)
{
    if (CanEnter(path))
    {
        return true;
    }
    return _wmkdir(path.c_str()) == 0 && CanEnter(path);
}

// The other folders: a failed creation fails the tree but the walk goes on.
bool EnsureEntered(const WString& path)
{
    return CanEnter(path) || _wmkdir(path.c_str()) == 0;
}

// The user's data folder of the program: $XDG_DATA_HOME/tolvenar, or
// ~/.local/share/tolvenar when that variable is unset or not absolute.
std::filesystem::path UserDataFolder()
{
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && dataHome[0] == '/')
    {
        return std::filesystem::path(dataHome) / "tolvenar";
    }
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/')
    {
        return std::filesystem::path(home) / ".local" / "share" / "tolvenar";
    }
    return {};
}

// The folder, created with its parents when missing; empty when that fails.
WString CreatedFolder(const std::filesystem::path& folder)
{
    std::error_code error;
    if (folder.empty() || (!std::filesystem::create_directories(folder, error) && error))
    {
        return WString();
    }
    return WString(platform::FromHostPath(folder.string()));
}
} // namespace

void SetFolderName(std::u16string_view name, uint32_t kind)
{
    WStringList& names = FolderNames();
    if (names.empty())
    {
        names.resize(kFolderKindCount);
    }
    if (kind < names.size())
    {
        names[kind] = name;
    }
}

bool InitFolders(bool useUserFolders)
{
    // Room for any path of this system, not only the 260 characters of the old limit.
    constexpr int kBufferSize = 4096;
    char16_t buffer[kBufferSize];
    if (!_wgetcwd(buffer, kBufferSize) || buffer[0] == 0)
    {
        return false;
    }
    RememberedDirectory() = buffer;
    const bool result = CreateFolderTree(useUserFolders);
    _wchdir(RememberedDirectory().c_str());
    return result;
}

bool CreateFolderTree(bool useUserFolders)
{
    WString documentsRoot = RememberedDirectory();
    WString commonRoot = RememberedDirectory();
    if (useUserFolders)
    {
        const std::filesystem::path userData = UserDataFolder();
        documentsRoot = userData.empty() ? WString() : CreatedFolder(userData / "documents");
        commonRoot = userData.empty() ? WString() : CreatedFolder(userData / "common");
    }
    if (documentsRoot.empty())
    {
        return false;
    }

    WStringList& paths = FolderPaths();
    paths.assign(kFolderKindCount, WString());
    bool result = true;

    if (!JoinName(documentsRoot, kFolderCompany, paths[kFolderCompany]) ||
        !EnterOrCreate(paths[kFolderCompany]))
    {
        return false;
    }
    if (!JoinName(paths[kFolderCompany], kFolderApplication, paths[kFolderApplication]) ||
        !EnterOrCreate(paths[kFolderApplication]))
    {
        return false;
    }
    for (uint32_t kind = kFolderSettings; kind <= kFolderPhotoAlbum; ++kind)
    {
        if (!JoinName(paths[kFolderApplication], kind, paths[kind]) || !EnsureEntered(paths[kind]))
        {
            result = false;
        }
    }
    // The shared folders stay as created: nothing is opened to other users.
    if (commonRoot.empty() || !JoinName(commonRoot, kFolderApplication, paths[kFolderCommon]) ||
        !EnsureEntered(paths[kFolderCommon]))
    {
        result = false;
    }
    if (paths[kFolderCommon].empty() ||
        !JoinName(paths[kFolderCommon], kFolderSettings, paths[kFolderCommonSettings]) ||
        !EnsureEntered(paths[kFolderCommonSettings]))
    {
        result = false;
    }
    return result;
}

WString GetFolderPath(uint32_t kind, bool withBackslash)
{
    const WStringList& paths = FolderPaths();
    WString path = kind < paths.size() ? paths[kind] : WString();
    if (withBackslash)
    {
        path += u'\\';
    }
    return path;
}

WString GetSettingsFolder()
{
    return GetFolderPath(kFolderSettings, true);
}

WString GetAppDataFolder()
{
    return CreatedFolder(UserDataFolder());
}
