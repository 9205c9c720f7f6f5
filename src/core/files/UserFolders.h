#pragma once
// The folders in which the program keeps the user's settings, logs, saves,
// screenshots and photo album. Start-up names them by kind with SetFolderName
// and builds them once with InitFolders; everyone else reads the paths by kind.
//
// With user folders the tree lies under the user's data folder
// ($XDG_DATA_HOME/tolvenar, else ~/.local/share/tolvenar): "documents" there
// holds the personal folders and "common" the shared ones. Without, both lie
// under the current directory. Nothing is made writable for other users.

#include "core/Strings.h"

#include <cstdint>
#include <string_view>

enum FolderKind : uint32_t
{
    kFolderCompany = 0,        // documents root + company name
    kFolderApplication = 1,    // company folder + application name
    kFolderCommon = 2,         // common root + application name
    kFolderCommonSettings = 3, // common folder + settings name
    kFolderSettings = 4,
    kFolderLog = 5,
    kFolderSave = 6,
    kFolderScreenshots = 7,
    kFolderPhotoAlbum = 8,
};

constexpr uint32_t kFolderKindCount = 9;

// Stores the name of a folder kind; kinds above 8 are ignored.
void SetFolderName(std::u16string_view name, uint32_t kind);

// Builds the folder tree from the current directory and restores the current
// directory afterwards; false when the current directory cannot be read or the
// tree cannot be built.
bool InitFolders(bool useUserFolders);

// Creates every folder of the tree that is missing. Leaves the current
// directory in the last folder entered.
bool CreateFolderTree(bool useUserFolders);

// The path of a kind, empty before the tree was built; "\" appended when asked.
WString GetFolderPath(uint32_t kind, bool withBackslash);

WString GetSettingsFolder();

// The user's own application-data folder (the user's data folder), created when missing.
WString GetAppDataFolder();
