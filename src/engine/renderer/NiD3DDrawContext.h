#pragma once
// What a shader and its passes are told about the draw at hand: the geometry,
// its skin and the partition being drawn, the buffers it is packed into, the
// states it draws with and where it sits in the world.

#include "engine/main/geometry/skin/NiSkinPartition.h"

class NiDX9GeometryBufferData;
class NiEffectStateSet;
class NiGeometry;
class NiPropertySet;
class NiSkinInstance;
class NiSphereBound;
class NiXform;

struct NiD3DDrawContext
{
    NiGeometry* m_pkGeometry = nullptr;
    // Its bone matrices are computed (and kept) while drawing.
    NiSkinInstance* m_pkSkin = nullptr;
    // Null unless a hardware-skinned partition is drawn.
    const NiSkinPartition::PartitionRecord* m_pkPartition = nullptr;
    NiDX9GeometryBufferData* m_pkBuffers = nullptr;
    const NiPropertySet* m_pkProperties = nullptr;
    const NiEffectStateSet* m_pkEffects = nullptr;
    const NiXform* m_pkWorld = nullptr;
    const NiSphereBound* m_pkWorldBound = nullptr;
};
