#pragma once
// A temporary data root for a benchmark: the given files (path relative to the root, text) are
// written into a folder of their own, which becomes the only data and type root; the log goes
// to the benchmark's log folder, without debug entries. At exit the services are destroyed and
// the folder removed.
// The first call's files are written once per program; every call points a data service that
// was destroyed and made anew since at the folder again.

#include "BenchLogFolder.h"
#include "core/ErrorImpl.h"
#include "core/SingletonRegistry.h"
#include "core/records/DataImpl.h"
#include "objects/GameObject.h"
#include "platform/win32/FileSystem.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <unistd.h>
#include <utility>

inline const std::filesystem::path& BenchDataFolder()
{
    static const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("tolvenar-bench-" + std::to_string(getpid()));
    return folder;
}

inline bool UseBenchDataRoot(std::initializer_list<std::pair<const char*, const char*>> files)
{
    static const bool written = [files] {
        const std::filesystem::path& folder = BenchDataFolder();
        for (const auto& [path, text] : files)
        {
            const std::filesystem::path file = folder / path;
            std::filesystem::create_directories(file.parent_path());
            std::ofstream(file) << text;
        }
        // Registered after the services it destroys were made, so it runs before they are
        // forgotten at exit.
        DATA();
        std::atexit([] {
            SingletonRegistry::Instance().DestroyAll();
            std::error_code ignored;
            std::filesystem::remove_all(BenchDataFolder(), ignored);
        });
        return true;
    }();
    // A benchmark's teardown may destroy every service between its runs: a data service
    // made anew since is pointed at the folder again.
    DataImpl& data = DATA();
    if (!data.GetFolderMap().empty())
    {
        return true;
    }
    const std::filesystem::path& folder = BenchDataFolder();
    ERRORLOG().SetDebugFlag(false);
    UseBenchLogFolder();
    const std::filesystem::path module(platform::ToHostPath(data.GetModuleFolder()));
    const WString root(platform::FromHostPath(std::filesystem::relative(folder, module).string()));
    data.AddDataRoot(root);
    data.AddTypeRoot(root);
    data.SetObjectFactory(&GameObject::MakeRecordObject);
    return written && data.Init(u".");
}
