#pragma once
// Chooses a level by the size of the node's bound projected on the screen:
// the first threshold at or below that size.

#include "engine/main/math/NiSphereBound.h"
#include "engine/main/scene/lod/NiLODData.h"
#include "engine/main/stream/NiFieldObject.h"

#include <vector>

class NiScreenLODData : public NiFieldObject<NiScreenLODData, NiLODData>
{
    NI_DECLARE_FIELD_CLASS;

public:
    NiScreenLODData() = default;

    // A radius of 0 takes the bound from the node's children.
    const NiSphereBound& GetBound() const { return m_kBound; }
    void SetBound(const NiSphereBound& bound) { m_kBound = bound; }
    const NiSphereBound& GetWorldBound() const { return m_kWorldBound; }
    uint32_t GetNumProportions() const { return static_cast<uint32_t>(m_kProportions.size()); }
    // Keeps the first min(old, new) proportions.
    void SetNumProportions(uint32_t count) { m_kProportions.resize(count); }
    void SetProportion(uint32_t index, float proportion);
    float GetProportion(uint32_t index) const { return m_kProportions[index]; }

    int32_t GetLODLevel(const NiCamera& camera, NiLODNode& node) const override;
    void UpdateWorldData(NiLODNode& node) override;
    NiLODData* Duplicate() const override;
    int32_t GetLODIndex(int32_t globalLevel) const override;

private:
    NiSphereBound m_kBound;
    NiSphereBound m_kWorldBound;
    std::vector<float> m_kProportions;
};

extern template class NiFieldObject<NiScreenLODData, NiLODData>;
