#pragma once
// The morph targets of a geometry: vertex sets of one size, each with a
// name, a weight and the interpolator that drives its weight.

#include "engine/animation/interp/NiInterpolator.h"
#include "engine/main/math/NiPoint3.h"
#include "engine/main/object/NiObject.h"

#include <memory>
#include <vector>

class NiMorphData : public NiObject
{
    NI_DECLARE_CLASS;
    NI_DECLARE_STREAM_CREATE;

public:
    class MorphTarget
    {
    public:
        std::vector<NiPoint3> m_kVerts;
        std::unique_ptr<char[]> m_pcName;
        float m_fWeight = 0.0f;
        NiInterpolatorPtr m_spInterpolator;

        const char* GetName() const { return m_pcName.get(); }
    };

    NiMorphData() = default;
    // numTargets targets of numVerts zero vertices each.
    NiMorphData(uint32_t numTargets, uint32_t numVerts, bool relativeTargets);

    uint32_t GetNumTargets() const { return static_cast<uint32_t>(m_kTargets.size()); }
    uint32_t GetNumVertsPerTarget() const { return m_uiNumVertsPerTarget; }
    bool GetRelativeTargets() const { return m_bRelativeTargets; }
    // Null for an index out of range.
    MorphTarget* GetTarget(uint32_t index);
    const MorphTarget* GetTarget(uint32_t index) const;

    void LoadBinary(NiSceneStream& stream) override;
    void SaveBinary(NiSceneStream& stream) override;
    bool IsEqual(const NiObject* other) const override;
    void GetDebugStrings(NiDebugStrings& strings) const override;

private:
    // Files before 10.1.0.104 keep each target's weight keys in the target.
    void LoadOldTargetKeys(NiSceneStream& stream, MorphTarget& target, uint32_t index);

    uint32_t m_uiNumVertsPerTarget = 0;
    std::vector<MorphTarget> m_kTargets;
    bool m_bRelativeTargets = false;
};

using NiMorphDataPtr = NiRefPtr<NiMorphData>;
