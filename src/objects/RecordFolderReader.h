#pragma once
// Points the data service at a folder of records given as a host path and
// reads its type table and records, whose objects are game objects. Programs
// without the game's start-up (tools, tests) read their records this way.

#include "core/records/DataImpl.h"
#include "objects/GameObject.h"
#include "platform/win32/FileSystem.h"

#include <filesystem>

inline bool ReadRecordFolder(const std::filesystem::path& records)
{
    namespace fs = std::filesystem;
    DataImpl& data = DATA();
    // The data service resolves its roots against the program's folder.
    const fs::path module(platform::ToHostPath(data.GetModuleFolder()));
    const WString root(platform::FromHostPath(fs::relative(records, module).string()));
    data.AddDataRoot(root);
    data.AddTypeRoot(root);
    data.SetObjectFactory(&GameObject::MakeRecordObject);
    return data.Init(u".");
}
