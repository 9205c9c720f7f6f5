#include "engine/collision/volumes/NiHalfSpaceBV.h"

#include "engine/main/math/NiXform.h"
#include "engine/main/stream/NiSceneStream.h"

NiHalfSpaceBV::NiHalfSpaceBV(const NiPoint3& center, const NiPoint3& normal) : m_kCenter(center)
{
    SetPlane(NiPlaneEq(normal, center * normal));
}

void NiHalfSpaceBV::SetPlane(const NiPlaneEq& plane)
{
    NiPoint3 normal = plane.m_kNormal;
    const float length = normal.Unitize();
    m_kPlane.m_kNormal = normal;
    m_kPlane.m_fConstant = length > 0.0f ? plane.m_fConstant / length : 0.0f;
}

void NiHalfSpaceBV::LoadBinary(NiSceneStream& stream)
{
    // Kept exactly as stored, so that saving writes the same bytes.
    m_kPlane.m_kNormal.LoadBinary(stream);
    m_kPlane.m_fConstant = stream.ReadFloat();
    m_kCenter.LoadBinary(stream);
}

void NiHalfSpaceBV::SaveBinary(NiSceneStream& stream) const
{
    NiBoundingVolume::SaveBinary(stream);
    m_kPlane.m_kNormal.SaveBinary(stream);
    stream.WriteFloat(m_kPlane.m_fConstant);
    m_kCenter.SaveBinary(stream);
}

void NiHalfSpaceBV::UpdateWorldData(const NiBoundingVolume& model, const NiXform& xform)
{
    const NiHalfSpaceBV* halfSpace = AsSameShape(model);
    if (!halfSpace)
    {
        return;
    }
    const NiPlaneEq& plane = halfSpace->m_kPlane;
    m_kPlane.m_kNormal = xform.m_Rotate * plane.m_kNormal;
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

bool NiHalfSpaceBV::IsEqual(const NiBoundingVolume& other) const
{
    const NiHalfSpaceBV* halfSpace = AsSameShape(other);
    if (!halfSpace)
    {
        return false;
    }
    const NiPlaneEq& plane = halfSpace->m_kPlane;
    return m_kPlane.m_kNormal == plane.m_kNormal && m_kPlane.m_fConstant == plane.m_fConstant;
}
