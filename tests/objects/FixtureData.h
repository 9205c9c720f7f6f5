#pragma once
// Points the data service at the fixture records once per test program.

#include "core/DataImpl.h"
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
        return data.Init(u".");
    }();
    ASSERT_TRUE(initialised);
}
