#pragma once
// A particle system that draws every particle as a copy of a small scene
// graph. It keeps its data's container node at its own world transform and
// hands the container, not the particle geometry, to the drawing pass.

#include "engine/main/stream/NiFieldObject.h"
#include "engine/particle/NiMeshPSysData.h"
#include "engine/particle/NiParticleSystem.h"

#include <utility>

class NiMeshParticleSystem : public NiFieldObject<NiMeshParticleSystem, NiParticleSystem>
{
    NI_DECLARE_FIELD_CLASS;

public:
    explicit NiMeshParticleSystem(NiMeshPSysData* data, bool worldSpace = true);

    NiMeshPSysData* GetMeshData() const
    {
        return static_cast<NiMeshPSysData*>(m_spModelData.Get());
    }

    void SetPartialUpdateFlags(bool& selected, bool transformsFromAbove, bool& rigid) override;
    // The property and ordinary controllers, the world transform, then the
    // update controller, so the meshes are placed in this frame's space.
    void UpdateTreeDown(float time, bool runControllers) override;
    void UpdateSelectedTreeDown(float time) override;
    void ComputeWorldTransform() override;
    void ComputeWorldBound() override;
    void PushPropertiesDown(NiPropertySet* state) override;
    void PushEffectsDown(NiEffectStateSet* state) override;
    void OnVisible(NiCamera& camera) override;
    void PurgeRendererData(NiRenderer* renderer) override;

protected:
    NiMeshParticleSystem() = default;
    bool IsCompatibleData(const NiGeometryData* data) const override
    {
        return NiClassRecord::IsKindOf(NiMeshPSysData::ms_kClassRecord, data);
    }
    NiNode* GetContainer() const;
    // Runs a scene graph step on the container too, when there is one.
    template <class Step, class Arg> void ContainerStep(Step step, Arg&& arg) const
    {
        if (NiNode* container = GetContainer())
        {
            (container->*step)(std::forward<Arg>(arg));
        }
    }

    float m_fLastDownwardTime = 0.0f;
    bool m_bLastUpdateControllers = true;
};

extern template class NiFieldObject<NiMeshParticleSystem, NiParticleSystem>;
