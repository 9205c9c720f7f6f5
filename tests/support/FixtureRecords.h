#pragma once
// Points the data service at the fixture records of the test program's area
// (tests/<area>/data/records) once per program, with game objects made for
// the records.

#include "core/DataImpl.h"
#include "objects/GameObject.h"
#include "platform/win32/FileSystem.h"

#include <gtest/gtest.h>

#include <filesystem>

inline void UseFixtureRecords()
{
    static const bool initialised = [] {
        namespace fs = std::filesystem;
        DataImpl& data = DATA();
        // Roots are given relative to the executable's folder.
        const fs::path module(platform::ToHostPath(data.GetModuleFolder()));
        const fs::path records = fs::path(TOLVENAR_TEST_DATA) / "records";
        const WString root(platform::FromHostPath(fs::relative(records, module).string()));
        data.AddDataRoot(root);
        data.AddTypeRoot(root);
        data.SetObjectFactory(&GameObject::MakeRecordObject);
        return data.Init(u".");
    }();
    ASSERT_TRUE(initialised);
}
