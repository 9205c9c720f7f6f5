#include "engine/collision/volumes/NiSphereBV.h"

#include "engine/main/math/NiXform.h"
#include "engine/main/stream/NiSceneStream.h"

std::unique_ptr<NiBoundingVolume> NiSphereBV::CreateFromStream(NiSceneStream& stream, uint32_t)
{
    auto sphere = std::make_unique<NiSphereBV>();
    sphere->LoadBinary(stream);
    return sphere;
}

std::unique_ptr<NiBoundingVolume> NiSphereBV::LoadKind3AsSphere(NiSceneStream& stream, uint32_t)
{
    NiPoint3 points[3];
    float values[3];
    for (NiPoint3& point : points)
    {
        point.LoadBinary(stream);
    }
    for (float& value : values)
    {
        value = stream.ReadFloat();
    }
    return std::make_unique<NiSphereBV>(values[2], points[0]);
}

void NiSphereBV::LoadBinary(NiSceneStream& stream)
{
    m_kSphere.LoadBinary(stream);
}

void NiSphereBV::SaveBinary(NiSceneStream& stream) const
{
    NiBoundingVolume::SaveBinary(stream);
    m_kSphere.SaveBinary(stream);
}

void NiSphereBV::UpdateWorldData(const NiBoundingVolume& model, const NiXform& xform)
{
    if (model.Type() != SPHERE_BV)
    {
        return;
    }
    const NiSphereBound& sphere = static_cast<const NiSphereBV&>(model).m_kSphere;
    m_kSphere.m_kCenter = xform * sphere.m_kCenter;
    m_kSphere.m_fRadius = xform.m_fScale * sphere.m_fRadius;
}

std::unique_ptr<NiBoundingVolume> NiSphereBV::Create() const
{
    return std::make_unique<NiSphereBV>();
}

std::unique_ptr<NiBoundingVolume> NiSphereBV::Clone() const
{
    return std::make_unique<NiSphereBV>(*this);
}

void NiSphereBV::Copy(const NiBoundingVolume& other)
{
    if (other.Type() == SPHERE_BV)
    {
        m_kSphere = static_cast<const NiSphereBV&>(other).m_kSphere;
    }
}

bool NiSphereBV::IsEqual(const NiBoundingVolume& other) const
{
    return other.Type() == SPHERE_BV &&
           m_kSphere == static_cast<const NiSphereBV&>(other).m_kSphere;
}

void NiSphereBV::AddViewerStrings(const char* prefix, NiDebugStrings& strings) const
{
    strings.push_back(NiDebugFormat("%s = SPHERE_BV", prefix));
    strings.push_back(NiDebugString("     center", m_kSphere.m_kCenter));
    // Shown to hundredths, cut toward zero.
    const float radius =
        static_cast<float>(static_cast<int32_t>(m_kSphere.m_fRadius * 100.0f)) * 0.01f;
    strings.push_back(NiDebugFormat("     radius = %g", double(radius)));
}
