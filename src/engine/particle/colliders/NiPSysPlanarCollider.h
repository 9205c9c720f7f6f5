#pragma once
// A rectangle particles collide with: width by height, spanned by two axes
// in the collider object's frame (the system's frame without one).

#include "engine/main/math/NiXform.h"
#include "engine/main/stream/NiFieldObject.h"
#include "engine/particle/colliders/NiPSysCollider.h"
#include "engine/particle/colliders/NiPSysRectExtent.h"

class NiPSysPlanarCollider : public NiFieldObject<NiPSysPlanarCollider, NiPSysCollider>
{
    NI_DECLARE_FIELD_CLASS;

public:
    NiPSysPlanarCollider() = default;

    float GetWidth() const { return m_kExtent.m_fWidth; }
    void SetWidth(float width) { m_kExtent.m_fWidth = width; }
    float GetHeight() const { return m_kExtent.m_fHeight; }
    void SetHeight(float height) { m_kExtent.m_fHeight = height; }
    const NiPoint3& GetXAxis() const { return m_kXAxis; }
    void SetXAxis(const NiPoint3& axis) { m_kXAxis = axis; }
    const NiPoint3& GetYAxis() const { return m_kYAxis; }
    void SetYAxis(const NiPoint3& axis) { m_kYAxis = axis; }

    NiPSysCollider* FindCollision(float previousTime, float& collisionTime, NiPSysData* data,
                                  uint16_t index) override;
    void ResolveCollision(float time, NiPSysData* data, uint16_t index) override;
    void UpdateColliderTransform() override;

private:
    bool InRectangle(const NiPoint3& point) const;

    NiPSysRectExtent m_kExtent;
    NiPoint3 m_kXAxis{1.0f, 0.0f, 0.0f};
    NiPoint3 m_kYAxis{0.0f, 1.0f, 0.0f};
    // Derived in particle space by UpdateColliderTransform; a zero normal
    // means not yet.
    NiPSysRectExtent m_kHalfExtentSq{0.0f, 0.0f};
    NiPoint3 m_kNormal;
    float m_fConstant = 0.0f;
    NiPoint3 m_kOrigin;
    NiRotMatrix m_kRotation;
    NiXform m_kLastColliderTransform;
    NiXform m_kLastSystemTransform;
};

extern template class NiFieldObject<NiPSysPlanarCollider, NiPSysCollider>;

using NiPSysPlanarColliderPtr = NiRefPtr<NiPSysPlanarCollider>;
