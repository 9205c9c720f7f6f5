/*
 * Holds the database settings and a locked list of result blocks. Initialize registers a timer
 * callback that empties the list and then reads the settings. Shutdown should come before
 * destruction, because it waits for a worker while the destructor does not.
 */
#include "online/locationservice/ObjectDatabase.h"

#include "app/events/EventCallback.h"
#include "app/events/EventSystem.h"
#include "core/ErrorImpl.h"
#include "core/records/DataImpl.h"
#include "online/SettingsRecord.h"

#include <string.h>
#include <sys/stat.h>

namespace {

constexpr char kPasswordKey[] = "netdatabasepassword";

} // namespace

ObjectDatabase::~ObjectDatabase()
{
    // The timer callback points at this database.
    if (m_callbackRegistered)
    {
        EVENTSYSTEM().RemoveCallback(evtTimer, kProcessFetchedQueries);
    }
    // Not waited for: Shutdown is the one place that waits.
    if (m_worker.joinable())
    {
        // Destroying a std::thread that is still joinable ends the program, so it has to be
        // detached here.
        m_worker.detach();
    }
}

bool ObjectDatabase::Initialize()
{
    EVENTSYSTEM().AddCallback(kProcessFetchedQueries,
                              std::make_unique<MethodEventCallback<ObjectDatabase>>(
                                  this, &ObjectDatabase::ProcessFetchedQueries),
                              evtTimer, 0, 0, 20, 1);
    m_callbackRegistered = true;
    // The result is ignored on purpose of the contract: missing settings do not make Initialize
    // fail, so the caller keeps the database.
    ReadSettings();
    return true;
}

bool ObjectDatabase::ReadSettings()
{
    SettingsRecord record(u"objectdatabase");
    if (!record.Exists())
    {
        return false;
    }
    record.Read("netdatabaseip", m_host, String());
    record.Read("netdatabaseuser", m_user, String());
    String password;
    if (record.Read(kPasswordKey, password, String()))
    {
        // The password is kept only if the file passes the check; otherwise m_password stays as it
        // was while the other settings are still read.
        if (IsPrivateFile(DATA().FindRecordFile(u".", u"objectdatabase")))
        {
            m_password.Assign(password);
        }
        // Wipes the local copy in either case. Unlike a plain memset, explicit_bzero is not
        // optimised away.
        explicit_bzero(password.data(), password.size());
    }
    record.Read("netdatabasename", m_databaseName, String());
    m_settingsRead = true;
    return true;
}

bool ObjectDatabase::IsPrivateFile(const std::string& path)
{
    struct stat status
    {
    };
    // Any permission bit for group or others refuses the file: mode 0600 passes, 0640 does not. An
    // empty path or a failed stat counts as refused too.
    if (path.empty() || ::stat(path.c_str(), &status) != 0 ||
        (status.st_mode & (S_IRWXG | S_IRWXO)) != 0)
    {
        ERRORLOG()
            .At(kLogSource, __LINE__)
            .Console("# refused: the settings file may be read by others than its owner",
                     kPasswordKey);
        return false;
    }
    return true;
}

bool ObjectDatabase::ProcessFetchedQueries(const EventData&)
{
    // AddFetchedResult may run on another thread, so the list is touched only under this lock.
    std::lock_guard lock(m_resultsLock);
    m_fetchedResults.clear();
    return false;
}

bool ObjectDatabase::Shutdown()
{
    if (!m_worker.joinable())
    {
        return true;
    }
    // The request must be set before the join, or the wait could last forever.
    m_stopRequest = 1;
    m_worker.join();
    m_workerRunning = 0;
    return true;
}

void ObjectDatabase::AddFetchedResult(std::vector<uint8_t> result)
{
    std::lock_guard lock(m_resultsLock);
    m_fetchedResults.push_back(std::move(result));
}

size_t ObjectDatabase::GetFetchedCount() const
{
    std::lock_guard lock(m_resultsLock);
    // The count may be out of date as soon as the lock is released.
    return m_fetchedResults.size();
}
