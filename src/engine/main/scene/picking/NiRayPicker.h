#pragma once
// Finds what a ray hits in a scene graph: all hits or the first, sorted by
// distance or in the order found, against bounding spheres or triangles.
// The picker owns its result records.

#include "engine/main/scene/NiAVObject.h"
#include "engine/main/scene/picking/NiRayPickRecord.h"

#include <cstdint>
#include <memory>
#include <vector>

class NiRayPicker
{
public:
    enum QueryType : uint32_t
    {
        QUERY_ALL = 0,
        QUERY_FIRST = 1
    };
    enum SortType : uint32_t
    {
        SORT_SORTED = 0,
        SORT_UNSORTED = 1
    };
    enum IntersectType : uint32_t
    {
        INTERSECT_BOUND = 0,
        INTERSECT_TRIANGLE = 1
    };
    enum CoordinateType : uint32_t
    {
        COORDINATES_MODEL = 0,
        COORDINATES_WORLD = 1
    };

    NiRayPicker() = default;
    ~NiRayPicker();
    NiRayPicker(const NiRayPicker&) = delete;
    NiRayPicker& operator=(const NiRayPicker&) = delete;

    // Neither vector needs unit length; the direction's length scales the
    // distances. False when nothing was hit (earlier records may remain when
    // appending).
    bool Pick(const NiPoint3& origin, const NiPoint3& direction, bool append = false);
    void ClearResults();

    // Results: slots in order; empty slots hold null.
    uint32_t GetSize() const { return static_cast<uint32_t>(m_kResults.size()); }
    NiRayPickRecord* GetAt(uint32_t index) const
    {
        return index < m_kResults.size() ? m_kResults[index].get() : nullptr;
    }
    uint32_t GetRecordCount() const;
    // Stores the record in the lowest empty slot; the picker owns it then.
    void AddRecord(std::unique_ptr<NiRayPickRecord> record);

    bool IsFirstHitUnsorted() const
    {
        return m_eQueryType != QUERY_ALL && m_eSortType == SORT_UNSORTED;
    }

    uint32_t m_eQueryType = QUERY_ALL;
    uint32_t m_eSortType = SORT_SORTED;
    uint32_t m_eIntersectType = INTERSECT_TRIANGLE;
    uint32_t m_eCoordinateType = COORDINATES_WORLD;
    bool m_bFrontOnly = true;
    bool m_bObserveAppCullFlag = false;
    NiAVObjectPtr m_spRoot;
    bool m_bReturnTexture = false;
    bool m_bReturnNormal = false;
    bool m_bReturnSmoothNormal = false;
    bool m_bReturnColor = false;

private:
    void KeepNearestOnly();
    void SortByDistance();

    std::vector<std::unique_ptr<NiRayPickRecord>> m_kResults;
};
