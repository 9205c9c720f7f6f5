// The object database's settings, with its password taken only from a private file, and the
// draining of fetched results.
#include "online/locationservice/ObjectDatabase.h"
#include "app/events/EventSystem.h"
#include "core/records/DataImpl.h"
#include "support/CapturedLog.h"
#include "support/FixtureRecords.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

class ObjectDatabaseSettings : public ::testing::Test
{
protected:
    ObjectDatabaseSettings()
    {
        UseFixtureRecords();
        m_file = DATA().FindRecordFile(u".", u"objectdatabase");
    }
    // The fixture file is checked in readable by all; it gets that mode back.
    ~ObjectDatabaseSettings() override { SetMode(std::filesystem::perms(0644)); }

    void SetMode(std::filesystem::perms mode)
    {
        std::filesystem::permissions(m_file, mode, std::filesystem::perm_options::replace);
    }

    CapturedLog log;
    std::string m_file;
};

TEST_F(ObjectDatabaseSettings, ThePasswordComesOnlyFromAPrivateFile)
{
    ASSERT_FALSE(m_file.empty());
    SetMode(std::filesystem::perms(0644));
    ObjectDatabase shared;
    EXPECT_TRUE(shared.ReadSettings());
    EXPECT_TRUE(shared.HasReadSettings());
    EXPECT_EQ(shared.GetUser(), "parkdb");
    EXPECT_TRUE(shared.GetHost().empty());
    EXPECT_TRUE(shared.GetDatabaseName().empty());
    EXPECT_TRUE(shared.GetPassword().IsEmpty());
    EXPECT_TRUE(log.HasConsole(
        "netdatabasepassword refused: the settings file may be read by others than its owner"));

    SetMode(std::filesystem::perms(0600));
    ObjectDatabase owned;
    EXPECT_TRUE(owned.ReadSettings());
    const auto password = owned.GetPassword().Bytes();
    EXPECT_EQ(std::string(password.begin(), password.end()), "hunter2");
    for (const auto* lines : {&log.console, &log.errors, &log.debugs})
    {
        for (const std::string& line : *lines)
        {
            EXPECT_EQ(line.find("hunter2"), std::string::npos) << line;
        }
    }
}

TEST(ObjectDatabase, DrainsFetchedResultsWithoutConsumingTheEvent)
{
    ObjectDatabase database;
    EXPECT_FALSE(database.ProcessFetchedQueries(EventData{}));
    database.AddFetchedResult({1, 2, 3});
    database.AddFetchedResult({});
    EXPECT_EQ(database.GetFetchedCount(), 2u);
    EXPECT_FALSE(database.ProcessFetchedQueries(EventData{}));
    EXPECT_EQ(database.GetFetchedCount(), 0u);
    // Without a worker, shutting down returns at once and asks nothing to stop.
    EXPECT_TRUE(database.Shutdown());
    EXPECT_FALSE(database.IsStopRequested());
    EXPECT_FALSE(database.IsWorkerRunning());
}

} // namespace
