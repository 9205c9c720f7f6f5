#pragma once
// Points the data service at the fixture records of the test program's area
// (tests/<area>/data/records) once per program, with game objects made for
// the records.

#include "core/DataImpl.h"
#include "objects/GameObject.h"
#include "platform/win32/FileSystem.h"

#include <gtest/gtest.h>

#include <filesystem>

// Points the data service at one records folder, given as a host path, and
// reads its type table and records; roots are relative to the executable.
inline bool UseRecordsFolder(const std::filesystem::path& records)
{
    namespace fs = std::filesystem;
    DataImpl& data = DATA();
    const fs::path module(platform::ToHostPath(data.GetModuleFolder()));
    const WString root(platform::FromHostPath(fs::relative(records, module).string()));
    data.AddDataRoot(root);
    data.AddTypeRoot(root);
    data.SetObjectFactory(&GameObject::MakeRecordObject);
    return data.Init(u".");
}

inline void UseFixtureRecords()
{
    static const bool initialised =
        UseRecordsFolder(std::filesystem::path(TOLVENAR_TEST_DATA) / "records");
    ASSERT_TRUE(initialised);
}
