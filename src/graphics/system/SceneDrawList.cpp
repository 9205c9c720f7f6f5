#include "graphics/system/SceneDrawList.h"

#include "graphicobjects/GraphicObject.h"
#include "objects/GameObject.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The sort key of a distance: whole units, so that graphics less than one
// unit apart compare equal; a NaN sorts as the nearest.
float DistanceKey(float distance)
{
    return std::isnan(distance) ? -std::numeric_limits<float>::infinity() : std::floor(distance);
}

// By resource id ascending, then far to near.
bool DrawsBefore(const SceneDrawList::Record& a, const SceneDrawList::Record& b)
{
    const int32_t resourceA = a.graphic->GetResourceIndex();
    const int32_t resourceB = b.graphic->GetResourceIndex();
    if (resourceA != resourceB)
    {
        return resourceA < resourceB;
    }
    return DistanceKey(a.graphic->GetCameraDistance()) >
           DistanceKey(b.graphic->GetCameraDistance());
}

} // namespace

void SceneDrawList::Reset()
{
    records.assign(StartSize, Record());
    count = 0;
    forward = 0;
    backward = 0;
    end = 0;
}

void SceneDrawList::Clear()
{
    count = 0;
    end = 0;
}

bool SceneDrawList::Add(GraphicObject* graphic, GameObject* object)
{
    if (count >= MaxSize)
    {
        return false;
    }
    if (count >= records.size())
    {
        const size_t grown = std::max<size_t>(records.size() * 2, StartSize);
        records.resize(std::min<size_t>(grown, MaxSize));
    }
    Record& record = records[count++];
    record.graphic = graphic;
    record.object = object;
    record.iconCategory = object ? object->indicationKind : 0;
    record.customIcon = object ? static_cast<uint16_t>(object->indicationValue) : 0;
    end = count;
    return true;
}

void SceneDrawList::Sort()
{
    std::sort(records.begin(), records.begin() + count, DrawsBefore);
}
