#pragma once
// Chooses which child of a level-of-detail node to show for a camera.

#include "engine/main/object/NiObject.h"

#include <cstdint>

class NiCamera;
class NiLODNode;

class NiLODData : public NiObject
{
    NI_DECLARE_CLASS;

public:
    // The level for the camera, or -1 for none.
    virtual int32_t GetLODLevel(const NiCamera& camera, NiLODNode& node) const = 0;
    // Follows the node's world transform.
    virtual void UpdateWorldData(NiLODNode& node) = 0;
    virtual NiLODData* Duplicate() const = 0;
    // The child index for an application-wide level override.
    virtual int32_t GetLODIndex(int32_t globalLevel) const = 0;

    bool IsEqual(const NiObject* other) const override;

protected:
    NiLODData() = default;
};

using NiLODDataPtr = NiRefPtr<NiLODData>;
