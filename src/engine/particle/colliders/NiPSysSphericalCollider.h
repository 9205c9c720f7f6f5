#pragma once
// A sphere particles collide with, from outside or from inside, centred on
// the collider object (on the system's origin without one).

#include "engine/main/math/NiXform.h"
#include "engine/main/stream/NiFieldObject.h"
#include "engine/particle/colliders/NiPSysCollider.h"

class NiPSysSphericalCollider : public NiFieldObject<NiPSysSphericalCollider, NiPSysCollider>
{
    NI_DECLARE_FIELD_CLASS;

public:
    NiPSysSphericalCollider() = default;

    float GetRadius() const { return m_fRadius; }
    void SetRadius(float radius) { m_fRadius = radius; }

    NiPSysCollider* FindCollision(float previousTime, float& collisionTime, NiPSysData* data,
                                  uint16_t index) override;
    void ResolveCollision(float time, NiPSysData* data, uint16_t index) override;
    void UpdateColliderTransform() override;

private:
    float m_fRadius = 1.0f;
    // Derived in particle space by UpdateColliderTransform.
    bool m_bTransformKnown = false;
    float m_fScaledRadius = 1.0f;
    float m_fRadiusSq = 1.0f;
    NiPoint3 m_kCenter;
    NiXform m_kLastColliderTransform;
    NiXform m_kLastSystemTransform;
};

extern template class NiFieldObject<NiPSysSphericalCollider, NiPSysCollider>;

using NiPSysSphericalColliderPtr = NiRefPtr<NiPSysSphericalCollider>;
