#pragma once
// What the graphic statistics read from the graphic system: its registry of
// graphics with their model roots, the memory its textures and targets take
// and its frame timer. The graphic system implements it.

#include "graphicobjects/data/GraphicData.h"
#include "graphics/system/GraphicStatistics.h"

#include <cstdint>
#include <vector>

class NiAVObject;

class GraphicStatisticsSource
{
public:
    virtual ~GraphicStatisticsSource() = default;

    virtual uint32_t GetRegisteredCount() const = 0;
    // The model root of every registered graphic that has one.
    virtual void CollectModelRoots(std::vector<NiAVObject*>& roots) const = 0;
    // The model root of the graphic registered for the object id; null without one.
    virtual NiAVObject* FindModelRoot(uint32_t objectId) const = 0;
    // Texture bytes of the graphic data, each texture recorded in the table.
    virtual uint32_t GetTextureMemory(GraphicData::TextureMemoryMap& textures) const = 0;
    virtual uint32_t GetRenderTextureMemory() const = 0;
    virtual GraphicStatistics::RenderTargets GetRenderTargets() const = 0;
    virtual GraphicStatistics::FrameTimes GetFrameTimes() const = 0;
};
