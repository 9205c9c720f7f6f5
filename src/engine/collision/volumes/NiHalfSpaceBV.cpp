/*
 * Keeps a half-space as a plane and a centre. Loading leaves the plane as it was read, while
 * SetPlane makes it unit. The field list does not mark the plane for copying, so Copy and Clone
 * are written out here and go through SetPlane.
 */
#include "engine/collision/volumes/NiHalfSpaceBV.h"

#include "engine/collision/volumes/NiShapeBVMethods.h"
#include "engine/main/math/NiXform.h"

constexpr auto NiHalfSpaceBV::Fields()
{
    using Self = NiHalfSpaceBV;
    // The plane is kept exactly as stored, so that saving writes the same
    // bytes; half-spaces compare by plane only.
    return std::tuple{
        NiField(&Self::m_kPlane, "plane").Only(NI_FIELD_STREAM | NI_FIELD_COMPARE),
        NiField(&Self::m_kCenter, "center").StreamOnly(),
    };
}

template class NiShapeBV<NiHalfSpaceBV, NiBoundingVolume::HALFSPACE_BV>;

NiHalfSpaceBV::NiHalfSpaceBV(const NiPoint3& center, const NiPoint3& normal) : m_kCenter(center)
{
    // The product of two points is their dot product, which puts the plane through the centre.
    SetPlane(NiPlaneEq(normal, center * normal));
}

void NiHalfSpaceBV::SetPlane(const NiPlaneEq& plane)
{
    NiPoint3 normal = plane.m_kNormal;
    const float length = normal.Unitize();
    m_kPlane.m_kNormal = normal;
    // Normal (0, 2, 0) with constant 6 becomes (0, 1, 0) with 3, the same plane. A zero length
    // must not divide.
    m_kPlane.m_fConstant = length > 0.0f ? plane.m_fConstant / length : 0.0f;
}

void NiHalfSpaceBV::TakeImage(const NiHalfSpaceBV& model, const NiXform& xform)
{
    const NiPlaneEq& plane = model.m_kPlane;
    m_kPlane.m_kNormal = xform.m_Rotate * plane.m_kNormal;
    // Uses the normal already turned: (0, 1, 0) with constant 2, scale 3 and translation (0, 5, 0)
    // gives 3 * 2 + 5 = 11.
    m_kPlane.m_fConstant =
        xform.m_fScale * plane.m_fConstant + m_kPlane.m_kNormal * xform.m_Translate;
}

std::unique_ptr<NiBoundingVolume> NiHalfSpaceBV::Clone() const
{
    auto clone = std::make_unique<NiHalfSpaceBV>();
    clone->SetPlane(m_kPlane);
    clone->m_kCenter = m_kCenter;
    return clone;
}

void NiHalfSpaceBV::Copy(const NiBoundingVolume& other)
{
    if (const NiHalfSpaceBV* halfSpace = AsSameShape(other))
    {
        SetPlane(halfSpace->m_kPlane);
    }
}
