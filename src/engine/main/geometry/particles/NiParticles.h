#pragma once
// Point particles, drawn by the renderer as camera-facing quads. They are
// lit but never textured by projected or environment effects.

#include "engine/main/geometry/NiGeometry.h"
#include "engine/main/geometry/particles/NiParticlesData.h"
#include "engine/main/stream/NiFieldObject.h"

class NiParticles : public NiFieldObject<NiParticles, NiGeometry>
{
    NI_DECLARE_CLASS;
    NI_DECLARE_STREAM_CREATE;

public:
    explicit NiParticles(NiParticlesData* data) : FieldObject(data) {}

    NiParticlesData* GetData() const { return static_cast<NiParticlesData*>(m_spModelData.Get()); }

    void RenderImmediate(NiRenderer* renderer) override;
    void PushEffectsDown(NiEffectStateSet* state) override;
    // Always volatile, whatever the controllers.
    void UpdateConsistency(bool assumeHardwareSkinning) override;

protected:
    NiParticles() = default;
    bool IsCompatibleData(const NiGeometryData* data) const override
    {
        return NiClassRecord::IsKindOf(NiParticlesData::ms_kClassRecord, data);
    }

private:
    friend FieldObject;
    static constexpr auto Fields();
};

extern template class NiFieldObject<NiParticles, NiGeometry>;

using NiParticlesPtr = NiRefPtr<NiParticles>;
