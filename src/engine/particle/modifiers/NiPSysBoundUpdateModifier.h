#pragma once
// Keeps the particle data's model bound (for mesh particles: their
// container's world bound) current. The particles are split
// into groups (every c-th particle); each update refreshes one group's sphere
// and merges all group spheres, so large systems spread the work.

#include "engine/main/math/NiSphereBound.h"
#include "engine/main/stream/NiFieldObject.h"
#include "engine/particle/modifiers/NiPSysModifier.h"

#include <vector>

class NiMeshPSysData;

class NiPSysBoundUpdateModifier : public NiFieldObject<NiPSysBoundUpdateModifier, NiPSysModifier>
{
    NI_DECLARE_FIELD_CLASS;

public:
    // Asks for a group count taken from the maximum particle count.
    static constexpr int16_t AutomaticSkip = -1;

    NiPSysBoundUpdateModifier() : m_kSpheres(1) {}

    int16_t GetUpdateSkip() const { return m_sUpdateSkip; }
    // Stores the group count and empties the group spheres.
    void SetUpdateSkip(int16_t skip);

    void Update(float time, NiPSysData* data) override;

private:
    NiSphereBound ComputeGroupSphere(const NiPSysData& data, uint16_t groupCount) const;
    // Mesh particles: the world bounds of the group's meshes.
    NiSphereBound ComputeMeshGroupSphere(const NiMeshPSysData& data, uint16_t groupCount) const;
    // Plain data keeps the bound as its model bound, mesh data as its
    // container's world bound.
    void StoreBound(NiPSysData& data, const NiSphereBound& bound) const;

    int16_t m_sUpdateSkip = 0;
    uint16_t m_usUpdateCount = 0;
    std::vector<NiSphereBound> m_kSpheres;
};

extern template class NiFieldObject<NiPSysBoundUpdateModifier, NiPSysModifier>;

using NiPSysBoundUpdateModifierPtr = NiRefPtr<NiPSysBoundUpdateModifier>;
