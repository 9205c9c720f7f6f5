#pragma once
// One member object of a batch group: the object's state as of its last
// update (level of detail, render key, visibility) and its geometry nodes by
// level of detail, collected once when the entry is made.

#include "graphicobjects/GraphicObjectRenderKey.h"

#include <cstdint>
#include <map>
#include <vector>

class GraphicObject;
class NiGeometry;

struct BatchEntry
{
    // Object state bits the batch renderer reads.
    static constexpr uint32_t kDistanceHidden = 0x100;
    static constexpr uint32_t kHidden = 0x8000000;
    // Flag bits of the entry.
    static constexpr uint8_t kWasShown = 0x1;
    static constexpr uint8_t kWasHidden = 0x2;

    using LevelGeometry = std::map<int32_t, std::vector<NiGeometry*>>;

    // The flag byte as the object's state gives it now.
    static uint8_t FlagsOf(const GraphicObject& graphic);
    // Every triangle geometry of the object's tree by level of detail: under
    // the n-th child of a LOD node at level n, elsewhere at level 0.
    static LevelGeometry CollectGeometry(const GraphicObject& graphic);

    // The entry's level, key or visibility differ from its object's.
    bool HasChanged() const;
    // The geometry of the highest level present at or below the entry's
    // level; null when none is.
    const std::vector<NiGeometry*>* SelectedGeometry() const;

    uint32_t objectId = 0;
    GraphicObject* graphic = nullptr;
    int32_t lodLevel = -1;
    GraphicObjectRenderKey renderKey;
    uint8_t flags = 0;
    LevelGeometry geometry;
};
