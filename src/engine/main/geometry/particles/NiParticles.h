#pragma once
// Point particles, drawn by the renderer as camera-facing quads. They are
// lit but never textured by projected or environment effects.

#include "engine/main/geometry/NiGeometry.h"
#include "engine/main/geometry/NiTypedGeometry.h"
#include "engine/main/geometry/particles/NiParticlesData.h"

class NiParticles : public NiTypedGeometry<NiParticles, NiGeometry, NiParticlesData>
{
    NI_DECLARE_CLASS;
    NI_DECLARE_STREAM_CREATE;

public:
    explicit NiParticles(NiParticlesData* data) : NiTypedGeometry(data) {}

    void RenderImmediate(NiRenderer* renderer) override;
    void PushEffectsDown(NiEffectStateSet* state) override;
    // Always volatile, whatever the controllers.
    void UpdateConsistency(bool assumeHardwareSkinning) override;

protected:
    NiParticles() = default;

private:
    friend FieldObject;
};

extern template class NiFieldObject<NiParticles, NiGeometry>;

using NiParticlesPtr = NiRefPtr<NiParticles>;
