#pragma once
// The connection settings of the database that stores the location service's shared objects,
// and the lists through which a database worker thread would hand its results to the main
// thread. No worker is started here and nothing fills the lists: the database client is not
// part of this program. The password is a secret: it is read only from a settings file that
// neither the group nor others may read, and is never logged.

#include "app/events/EventData.h"
#include "core/SecretString.h"
#include "core/Strings.h"

#include <atomic>
#include <cstdint>
#include <list>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

class ObjectDatabase
{
public:
    static constexpr char kLogSource[] = "Source\\ObjectDatabase";
    static constexpr char kProcessFetchedQueries[] = "ObjectDatabase::ProcessFetchedQueries";

    ObjectDatabase() = default;
    ~ObjectDatabase();
    ObjectDatabase(const ObjectDatabase&) = delete;
    ObjectDatabase& operator=(const ObjectDatabase&) = delete;

    // Registers the draining of fetched results on every 20th timer tick and reads the
    // settings; true whatever the settings gave.
    bool Initialize();
    // False, changing nothing, without the "objectdatabase" record of the folder ".".
    bool ReadSettings();
    // Frees every fetched result; never consumes the event.
    bool ProcessFetchedQueries(const EventData& event);
    // Asks a running worker to stop and waits for it; true at once without one.
    bool Shutdown();

    // What a worker thread hands over: one block of result data.
    void AddFetchedResult(std::vector<uint8_t> result);
    size_t GetFetchedCount() const;

    const String& GetHost() const { return m_host; }
    const String& GetUser() const { return m_user; }
    const SecretString& GetPassword() const { return m_password; }
    const String& GetDatabaseName() const { return m_databaseName; }
    bool HasReadSettings() const { return m_settingsRead; }
    bool IsWorkerRunning() const { return m_workerRunning != 0; }
    bool IsStopRequested() const { return m_stopRequest != 0; }

private:
    // False, with a log entry naming the key, when others than the owner may read the file.
    static bool IsPrivateFile(const std::string& path);

    String m_host;
    String m_user;
    SecretString m_password;
    String m_databaseName;
    bool m_settingsRead = false;
    bool m_callbackRegistered = false;
    std::thread m_worker;
    std::atomic<int32_t> m_workerRunning = 0;
    std::atomic<int32_t> m_stopRequest = 0;
    std::list<std::vector<uint8_t>> m_fetchedResults;
    mutable std::mutex m_resultsLock;
};
