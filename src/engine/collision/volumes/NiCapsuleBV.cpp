#include "engine/collision/volumes/NiCapsuleBV.h"

#include "engine/main/math/NiXform.h"
#include "engine/main/stream/NiSceneStream.h"

NiCapsuleBV::NiCapsuleBV(float radius, float extent, const NiPoint3& center, const NiPoint3& axis)
    : m_kCenter(center), m_kAxis(axis), m_fExtent(extent)
{
    m_kShape.m_fRadius = radius;
    UpdateShape();
}

void NiCapsuleBV::UpdateShape()
{
    const float half = m_fExtent - m_kShape.m_fRadius;
    m_kShape.m_kSegment.m_kOrigin = m_kCenter - m_kAxis * half;
    m_kShape.m_kSegment.m_kDirection = m_kAxis * (2.0f * half);
}

void NiCapsuleBV::LoadBinary(NiSceneStream& stream)
{
    m_kCenter.LoadBinary(stream);
    m_kAxis.LoadBinary(stream);
    m_fExtent = stream.ReadFloat();
    m_kShape.m_fRadius = stream.ReadFloat();
    UpdateShape();
}

void NiCapsuleBV::SaveBinary(NiSceneStream& stream) const
{
    NiBoundingVolume::SaveBinary(stream);
    m_kCenter.SaveBinary(stream);
    m_kAxis.SaveBinary(stream);
    stream.WriteFloat(m_fExtent);
    stream.WriteFloat(m_kShape.m_fRadius);
}

void NiCapsuleBV::UpdateWorldData(const NiBoundingVolume& model, const NiXform& xform)
{
    const NiCapsuleBV* modelCapsule = AsSameShape(model);
    if (!modelCapsule)
    {
        return;
    }
    const NiCapsuleBV& capsule = *modelCapsule;
    m_kCenter = xform * capsule.m_kCenter;
    m_kAxis = xform.m_Rotate * capsule.m_kAxis;
    m_fExtent = xform.m_fScale * capsule.m_fExtent;
    m_kShape.m_fRadius = xform.m_fScale * capsule.m_kShape.m_fRadius;
    UpdateShape();
}

void NiCapsuleBV::Copy(const NiBoundingVolume& other)
{
    if (const NiCapsuleBV* capsule = AsSameShape(other))
    {
        *this = *capsule;
        UpdateShape();
    }
}

bool NiCapsuleBV::IsEqual(const NiBoundingVolume& other) const
{
    const NiCapsuleBV* capsule = AsSameShape(other);
    return capsule && m_kShape == capsule->m_kShape;
}
