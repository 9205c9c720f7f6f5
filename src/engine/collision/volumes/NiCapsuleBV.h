#pragma once
// A capsule by centre, axis and extent (half its whole length, caps
// included); the segment and radius the tests read are derived from them.

#include "engine/collision/NiCapsuleShape.h"
#include "engine/collision/volumes/NiShapeBV.h"

class NiCapsuleBV : public NiShapeBV<NiCapsuleBV, NiBoundingVolume::CAPSULE_BV>
{
public:
    explicit NiCapsuleBV(float radius = 1.0f, float extent = 1.0f,
                         const NiPoint3& center = NiPoint3::ZERO,
                         const NiPoint3& axis = NiPoint3(1.0f, 0.0f, 0.0f));

    const NiPoint3& GetCenter() const { return m_kCenter; }
    const NiPoint3& GetAxis() const { return m_kAxis; }
    float GetExtent() const { return m_fExtent; }
    float GetRadius() const { return m_kShape.m_fRadius; }
    const NiCapsuleShape& GetShape() const { return m_kShape; }
    const NiLineSegment& GetSegment() const { return m_kShape.m_kSegment; }

private:
    friend ShapeBV;
    static constexpr auto Fields();

    void TakeImage(const NiCapsuleBV& model, const NiXform& xform);

    // Rebuilds the segment too.
    void SetRadius(float radius);
    void UpdateShape();

    NiPoint3 m_kCenter;
    NiPoint3 m_kAxis;
    float m_fExtent;
    NiCapsuleShape m_kShape;
};

extern template class NiShapeBV<NiCapsuleBV, NiBoundingVolume::CAPSULE_BV>;
