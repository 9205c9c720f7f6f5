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

std::unique_ptr<NiBoundingVolume> NiCapsuleBV::CreateFromStream(NiSceneStream& stream, uint32_t)
{
    auto capsule = std::make_unique<NiCapsuleBV>();
    capsule->LoadBinary(stream);
    return capsule;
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
    if (model.Type() != CAPSULE_BV)
    {
        return;
    }
    const auto& capsule = static_cast<const NiCapsuleBV&>(model);
    m_kCenter = xform * capsule.m_kCenter;
    m_kAxis = xform.m_Rotate * capsule.m_kAxis;
    m_fExtent = xform.m_fScale * capsule.m_fExtent;
    m_kShape.m_fRadius = xform.m_fScale * capsule.m_kShape.m_fRadius;
    UpdateShape();
}

std::unique_ptr<NiBoundingVolume> NiCapsuleBV::Create() const
{
    return std::make_unique<NiCapsuleBV>();
}

std::unique_ptr<NiBoundingVolume> NiCapsuleBV::Clone() const
{
    return std::make_unique<NiCapsuleBV>(*this);
}

void NiCapsuleBV::Copy(const NiBoundingVolume& other)
{
    if (other.Type() == CAPSULE_BV)
    {
        *this = static_cast<const NiCapsuleBV&>(other);
        UpdateShape();
    }
}

bool NiCapsuleBV::IsEqual(const NiBoundingVolume& other) const
{
    return other.Type() == CAPSULE_BV &&
           m_kShape == static_cast<const NiCapsuleBV&>(other).m_kShape;
}

void NiCapsuleBV::AddViewerStrings(const char* prefix, NiDebugStrings& strings) const
{
    strings.push_back(NiDebugFormat("%s = CAPSULE_BV", prefix));
}
