#pragma once
// Points the data service at the fixture records of the test program's area
// (tests/<area>/data/records) once per program, with game objects made for
// the records.

#include "objects/RecordFolderReader.h"

#include <gtest/gtest.h>

#include <filesystem>

inline void UseFixtureRecords()
{
    static const bool initialised =
        ReadRecordFolder(std::filesystem::path(TOLVENAR_TEST_DATA) / "records");
    ASSERT_TRUE(initialised);
}
