/*
 * Works off two queues, one of ground cells and one of object ids, a batch of each per Step, until
 * both are empty. The queues are copies made at construction, so later changes to the caller's
 * lists do not reach a running job. The manager does the sending and is held by reference, so it
 * must outlive the job.
 */
#include "online/locationservice/TransmitLocationJob.h"

#include "core/ErrorImpl.h"
#include "online/locationservice/LocationServiceLocationManager.h"
#include "online/messages/client/ClientCreateLocationFinished.h"
#include "online/messages/client/ClientUpdateLocationGround.h"

#include <algorithm>

TransmitLocationJob::TransmitLocationJob(LocationServiceLocationManager& manager,
                                         std::vector<int32_t> cells, std::vector<uint32_t> objects,
                                         uint32_t locationId, uint32_t clientId, float creationTime)
    : m_manager(manager), m_creationTime(creationTime), m_clientId(clientId),
      m_locationId(locationId), m_objects(objects.begin(), objects.end()),
      m_cells(cells.begin(), cells.end())
{
    ERRORLOG().At(kLogSource, 39).Debug("[#] TransmitLocationJob()", m_creationTime);
}

TransmitLocationJob::~TransmitLocationJob()
{
    ERRORLOG().At(kLogSource, 45).Debug("[#] ~TransmitLocationJob()", m_creationTime);
}

// With 70 cells and 45 objects the runs send 32 and 20, 32 and 20, then 6 and 5, and the third run
// also finishes.
bool TransmitLocationJob::Step()
{
    ERRORLOG().At(kLogSource, 51).Debug("[#] TransmitLocationJob()::Execute()", m_creationTime);
    const bool toAll = m_clientId == 0;
    if (!m_cells.empty())
    {
        ClientUpdateLocationGround ground;
        ground.locationId = m_locationId;
        // The last batch may be short; without the minimum the iterators would run past the end.
        const size_t count = std::min(m_cells.size(), LocationServiceLocationManager::kCellsPerRun);
        ground.ground.cells.assign(m_cells.begin(), m_cells.begin() + ptrdiff_t(count));
        m_cells.erase(m_cells.begin(), m_cells.begin() + ptrdiff_t(count));
        m_manager.SendMessage(ground, toAll, m_clientId);
    }
    for (size_t sent = 0;
         sent < LocationServiceLocationManager::kObjectsPerRun && !m_objects.empty(); ++sent)
    {
        const uint32_t objectId = m_objects.front();
        m_objects.pop_front();
        m_manager.SendObject(objectId, m_clientId);
    }
    // Checked after sending, so the run that empties both queues also finishes. A job with nothing
    // to send finishes on its first run.
    if (!m_cells.empty() || !m_objects.empty())
    {
        return false;
    }
    ClientCreateLocationFinished finished;
    m_manager.SendMessage(finished, toAll, m_clientId);
    return true;
}
