#pragma once
// Particles drawn as meshes: every update places child i of the data's
// container node at particle i, and the container, not the particle
// geometry, is culled and drawn.

#include "engine/main/geometry/NiTypedGeometry.h"
#include "engine/main/geometry/particles/NiParticleMeshesData.h"
#include "engine/main/geometry/particles/NiParticles.h"

class NiParticleMeshes : public NiTypedGeometry<NiParticleMeshes, NiParticles, NiParticleMeshesData>
{
    NI_DECLARE_CLASS;
    NI_DECLARE_STREAM_CREATE;

public:
    explicit NiParticleMeshes(NiParticleMeshesData* data) : NiTypedGeometry(data) {}

    NiParticleMeshesData* GetMeshData() const { return GetData(); }

    void UpdateTreeDown(float time, bool runControllers) override;
    void UpdateSelectedTreeDown(float time) override;
    void ComputeWorldTransform() override;
    void SetPartialUpdateFlags(bool& selected, bool transformsFromAbove, bool& rigid) override;
    void PushPropertiesDown(NiPropertySet* state) override;
    void PushEffectsDown(NiEffectStateSet* state) override;
    void OnVisible(NiCamera& camera) override;
    void PurgeRendererData(NiRenderer* renderer) override;

protected:
    NiParticleMeshes() = default;

    float m_fLastTime = 0.0f;
    bool m_bUpdateControllers = true;

private:
    friend FieldObject;
};

extern template class NiFieldObject<NiParticleMeshes, NiParticles>;
