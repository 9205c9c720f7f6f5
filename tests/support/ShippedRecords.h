#pragma once
// While it lives, the data service reads the records of the game's own data
// tree (data/init); afterwards it reads the test program's fixture records
// again, when the program has any.

#include "core/Singleton.h"
#include "support/FixtureRecords.h"

#include <filesystem>
#include <string>

// A path below the game's own data tree, as a host path and as a program path.
inline std::filesystem::path ShippedPath(const std::string& below)
{
    return std::filesystem::path(TOLVENAR_SOURCE_DIR) / "data" / below;
}

inline WString ShippedWidePath(const std::string& below)
{
    return WString(platform::FromHostPath(ShippedPath(below).string()));
}

class ShippedRecords
{
public:
    ShippedRecords()
    {
        Singleton<DataImpl>::Destroy();
        m_loaded = ReadRecordFolder(ShippedPath("init"));
    }
    ~ShippedRecords()
    {
        Singleton<DataImpl>::Destroy();
        const std::filesystem::path fixtures =
            std::filesystem::path(TOLVENAR_TEST_DATA) / "records";
        if (std::filesystem::exists(fixtures))
        {
            ReadRecordFolder(fixtures);
        }
    }
    ShippedRecords(const ShippedRecords&) = delete;
    ShippedRecords& operator=(const ShippedRecords&) = delete;

    bool IsLoaded() const { return m_loaded; }

private:
    bool m_loaded = false;
};
