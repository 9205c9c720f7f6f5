#pragma once
// The modifier that runs a chain of colliders. Each update it moves every
// particle that collides between the previous update and now to its earliest
// collision and lets the collider respond; it must run before the position
// modifier, which then moves every particle on from its last update time.

#include "engine/particle/colliders/NiPSysCollider.h"
#include "engine/particle/modifiers/NiPSysModifier.h"

class NiPSysColliderManager : public NiPSysModifier
{
    NI_DECLARE_CLASS;
    NI_DECLARE_STREAM_CREATE;

public:
    NiPSysColliderManager() = default;

    NiPSysCollider* GetColliders() const { return m_spColliders; }
    void SetColliders(NiPSysCollider* first) { m_spColliders = first; }

    void Update(float time, NiPSysData* data) override;

    NiObject* CreateCopy(NiCloneContext& context) override;
    void FinishCopy(NiCloneContext& context) override;
    void LoadBinary(NiSceneStream& stream) override;
    void LinkObjects(NiSceneStream& stream) override;
    bool RegisterForStream(NiSceneStream& stream) override;
    void SaveBinary(NiSceneStream& stream) override;
    bool IsEqual(const NiObject* other) const override;
    void GetDebugStrings(NiDebugStrings& strings) const override;

private:
    NiPSysColliderPtr m_spColliders;
};

using NiPSysColliderManagerPtr = NiRefPtr<NiPSysColliderManager>;
