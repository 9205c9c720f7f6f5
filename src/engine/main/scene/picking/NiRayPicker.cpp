/*
 * Runs a pick and keeps its records. Pick clears old results unless appending, lets NiPickWalk
 * fill the picker through AddRecord, then reduces the records to the nearest or sorts them when
 * the settings ask for it. Result slots may be null, so counting, storing and ordering each allow
 * for that.
 */
#include "engine/main/scene/picking/NiRayPicker.h"

#include "engine/main/scene/picking/NiPickWalk.h"

#include <utility>

NiRayPicker::~NiRayPicker()
{
    ClearResults();
}

void NiRayPicker::ClearResults()
{
    m_kResults.clear();
}

uint32_t NiRayPicker::GetRecordCount() const
{
    uint32_t count = 0;
    for (const auto& record : m_kResults)
    {
        count += record ? 1 : 0;
    }
    return count;
}

void NiRayPicker::AddRecord(std::unique_ptr<NiRayPickRecord> record)
{
    if (!record)
    {
        return;
    }
    for (auto& slot : m_kResults)
    {
        if (!slot)
        {
            slot = std::move(record);
            return;
        }
    }
    m_kResults.push_back(std::move(record));
}

bool NiRayPicker::Pick(const NiPoint3& origin, const NiPoint3& direction, bool append)
{
    if (!append)
    {
        ClearResults();
    }
    if (!NiPickWalk::PickObjectTree(origin, direction, *this, m_spRoot) || GetRecordCount() == 0)
    {
        return false;
    }
    // Bound records never get a distance and keep 0, so ordering them would mean nothing.
    if (m_eSortType == SORT_UNSORTED || m_eIntersectType == INTERSECT_BOUND ||
        GetRecordCount() == 1)
    {
        return true;
    }
    if (m_eQueryType != QUERY_ALL)
    {
        KeepNearestOnly();
    }
    else
    {
        SortByDistance();
    }
    return true;
}

void NiRayPicker::KeepNearestOnly()
{
    // Slot 0 may be empty, which is why the loop also accepts a record while nearest is null.
    std::unique_ptr<NiRayPickRecord> nearest = std::move(m_kResults[0]);
    for (size_t i = 1; i < m_kResults.size(); ++i)
    {
        std::unique_ptr<NiRayPickRecord> record = std::move(m_kResults[i]);
        // Of equal distances the earliest found wins.
        if (record && (!nearest || record->m_fDistance < nearest->m_fDistance))
        {
            nearest = std::move(record);
        }
    }
    m_kResults.clear();
    m_kResults.push_back(std::move(nearest));
}

void NiRayPicker::SortByDistance()
{
    for (size_t i = 0; i < m_kResults.size(); ++i)
    {
        if (!m_kResults[i])
        {
            continue;
        }
        for (size_t j = i + 1; j < m_kResults.size(); ++j)
        {
            // Empty slots stay where they are while records swap around them: distances 5, null, 2
            // become 2, null, 5.
            if (m_kResults[j] && m_kResults[j]->m_fDistance < m_kResults[i]->m_fDistance)
            {
                std::swap(m_kResults[i], m_kResults[j]);
            }
        }
    }
}
