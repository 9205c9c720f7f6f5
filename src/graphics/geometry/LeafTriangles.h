#pragma once
// The triangles of a geometry leaf as index triples: lists as lists, strips as
// strips.

#include "engine/main/geometry/NiTriBasedGeomData.h"
#include "engine/main/geometry/NiTriShapeData.h"
#include "engine/main/geometry/NiTriStripsData.h"
#include "engine/main/object/NiClassRecord.h"

#include <algorithm>
#include <cstdint>

// Hands every triangle of a list or of strips (every odd strip triangle with
// its first two corners swapped) to visit; strips whose lengths run past the
// index list end the walk.
template <typename Visit>
inline void ForEachLeafTriangle(const NiTriBasedGeomData& data, Visit&& visit)
{
    if (const auto* strips = NiDynamicCast<NiTriStripsData>(const_cast<NiTriBasedGeomData*>(&data)))
    {
        const uint16_t* lengths = strips->GetStripLengths();
        const uint16_t* list = strips->GetStripLists();
        if (!lengths || !list)
        {
            return;
        }
        const uint32_t listLength = strips->GetStripListLength();
        uint32_t start = 0;
        for (uint32_t s = 0; s < strips->GetStripCount(); ++s)
        {
            const uint32_t length = lengths[s];
            if (start + length > listLength)
            {
                return;
            }
            for (uint32_t t = 0; t + 2 < length; ++t)
            {
                const uint16_t* corner = list + start + t;
                if (t % 2 == 0)
                {
                    visit(corner[0], corner[1], corner[2]);
                }
                else
                {
                    visit(corner[1], corner[0], corner[2]);
                }
            }
            start += length;
        }
        return;
    }
    if (const auto* shape = NiDynamicCast<NiTriShapeData>(const_cast<NiTriBasedGeomData*>(&data)))
    {
        const uint16_t* list = shape->GetTriList();
        if (!list)
        {
            return;
        }
        const uint32_t triangles =
            std::min<uint32_t>(shape->GetActiveTriangleCount(), shape->GetTriListLength() / 3);
        for (uint32_t t = 0; t < triangles; ++t)
        {
            visit(list[3 * t], list[3 * t + 1], list[3 * t + 2]);
        }
    }
}
