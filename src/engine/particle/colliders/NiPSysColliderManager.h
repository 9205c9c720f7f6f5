#pragma once
// The modifier that runs a chain of colliders. Each update it moves every
// particle that collides between the previous update and now to its earliest
// collision and lets the collider respond; it must run before the position
// modifier, which then moves every particle on from its last update time.

#include "engine/main/stream/NiFieldObject.h"
#include "engine/particle/colliders/NiPSysCollider.h"
#include "engine/particle/modifiers/NiPSysModifier.h"

class NiPSysColliderManager : public NiFieldObject<NiPSysColliderManager, NiPSysModifier>
{
    NI_DECLARE_FIELD_CLASS;

public:
    NiPSysColliderManager() = default;

    NiPSysCollider* GetColliders() const { return m_spColliders; }
    void SetColliders(NiPSysCollider* first) { m_spColliders = first; }

    void Update(float time, NiPSysData* data) override;

private:
    NiPSysColliderPtr m_spColliders;
};

extern template class NiFieldObject<NiPSysColliderManager, NiPSysModifier>;

using NiPSysColliderManagerPtr = NiRefPtr<NiPSysColliderManager>;
