#pragma once
// The solid side n.x >= c of a plane; the centre only places the drawn quad.

#include "engine/collision/volumes/NiShapeBV.h"
#include "engine/main/math/NiPlaneEq.h"

class NiHalfSpaceBV : public NiShapeBV<NiHalfSpaceBV, NiBoundingVolume::HALFSPACE_BV>
{
public:
    // The plane through the centre with the normal made unit; a normal not
    // longer than 1e-6 gives the zero normal and constant 0.
    explicit NiHalfSpaceBV(const NiPoint3& center = NiPoint3::ZERO,
                           const NiPoint3& normal = NiPoint3(0.0f, 1.0f, 0.0f));

    // Takes the other's plane made unit, as SetPlane does.
    void Copy(const NiBoundingVolume& other) override;
    // Makes the clone's plane unit, as SetPlane does.
    std::unique_ptr<NiBoundingVolume> Clone() const override;

    const NiPlaneEq& GetPlane() const { return m_kPlane; }
    // Normal and constant divided by the normal's length.
    void SetPlane(const NiPlaneEq& plane);
    const NiPoint3& GetCenter() const { return m_kCenter; }
    const NiPoint3& GetNormal() const { return m_kPlane.m_kNormal; }
    float GetConstant() const { return m_kPlane.m_fConstant; }

private:
    friend ShapeBV;
    static constexpr auto Fields();

    void TakeImage(const NiHalfSpaceBV& model, const NiXform& xform);

    NiPlaneEq m_kPlane;
    NiPoint3 m_kCenter;
};

extern template class NiShapeBV<NiHalfSpaceBV, NiBoundingVolume::HALFSPACE_BV>;
