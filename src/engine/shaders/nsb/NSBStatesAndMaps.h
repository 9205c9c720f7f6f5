#pragma once
// What an implementation of a binary shader and each of its passes carry
// alike: render states and the pixel and vertex constant maps, each made on
// first request and absent from the file until then.

#include "engine/shaders/nsb/NSBConstantMap.h"
#include "engine/shaders/nsb/NSBOptionalRecord.h"
#include "engine/shaders/nsb/NSBStateGroup.h"

#include <cstdint>
#include <memory>

class NSBStatesAndMaps
{
public:
    // Created on first request.
    NSBStateGroup* GetRenderStateGroup() { return NSBOnDemand(m_pkRenderStates); }
    NSBConstantMap* GetPixelConstantMap()
    {
        return MapOnDemand(m_spPixelMap, NSBConstantMap::NSB_PIXEL);
    }
    NSBConstantMap* GetVertexConstantMap()
    {
        return MapOnDemand(m_spVertexMap, NSBConstantMap::NSB_VERTEX);
    }
    const NSBStateGroup* FindRenderStateGroup() const { return m_pkRenderStates.get(); }

protected:
    std::unique_ptr<NSBStateGroup> m_pkRenderStates;
    NSBConstantMapPtr m_spPixelMap;
    NSBConstantMapPtr m_spVertexMap;

private:
    static NSBConstantMap* MapOnDemand(NSBConstantMapPtr& map, uint32_t programType);
};
