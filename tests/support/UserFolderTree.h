#pragma once
// Names the user folders as the program does and builds their tree below the
// current directory, without the per-user split.

#include "core/files/UserFolders.h"

inline bool BuildUserFolderTree()
{
    SetFolderName(u".", kFolderCompany);
    SetFolderName(u".", kFolderApplication);
    SetFolderName(u"Settings", kFolderSettings);
    SetFolderName(u"Log", kFolderLog);
    SetFolderName(u"Save", kFolderSave);
    SetFolderName(u"Screenshots", kFolderScreenshots);
    SetFolderName(u"Photoalbum", kFolderPhotoAlbum);
    return InitFolders(false);
}
