#pragma once
// Streams a location's ground cells and objects to one client (or all, for client 0) over
// several timer ticks, so entering a large location never stalls a frame of the location
// service: each run sends up to 32 cells and 20 objects, and the last run the finishing
// message.

#include "app/events/Job.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

class LocationServiceLocationManager;

class TransmitLocationJob final : public Job
{
public:
    static constexpr char kLogSource[] = "Source\\TransmitLocationJob";

    TransmitLocationJob(LocationServiceLocationManager& manager, std::vector<int32_t> cells,
                        std::vector<uint32_t> objects, uint32_t locationId, uint32_t clientId,
                        float creationTime);
    ~TransmitLocationJob() override;

    // True once the finishing message went out.
    bool Step() override;

    size_t GetPendingCells() const { return m_cells.size(); }
    size_t GetPendingObjects() const { return m_objects.size(); }

private:
    LocationServiceLocationManager& m_manager;
    float m_creationTime = 0.0f;
    uint32_t m_clientId = 0;
    uint32_t m_locationId = 0;
    std::deque<uint32_t> m_objects;
    std::deque<int32_t> m_cells;
};
