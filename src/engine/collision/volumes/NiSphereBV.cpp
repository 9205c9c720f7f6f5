/*
 * Lists the sphere for the shared shape methods, moves it into the world, describes it for the
 * viewer and reads the old kind 3 record.
 */
#include "engine/collision/volumes/NiSphereBV.h"

#include "engine/collision/volumes/NiShapeBVMethods.h"
#include "engine/main/math/NiXform.h"
#include "engine/main/stream/NiSceneStream.h"

constexpr auto NiSphereBV::Fields()
{
    return std::tuple{NiField(&NiSphereBV::m_kSphere, "sphere")};
}

template class NiShapeBV<NiSphereBV, NiBoundingVolume::SPHERE_BV>;

std::unique_ptr<NiBoundingVolume> NiSphereBV::LoadKind3AsSphere(NiSceneStream& stream, uint32_t)
{
    // The whole record is read, though only part of it is used, so that the stream stands at
    // whatever follows it.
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
    // The result is an ordinary sphere, so saving it writes kind 0.
    return std::make_unique<NiSphereBV>(values[2], points[0]);
}

void NiSphereBV::TakeImage(const NiSphereBV& model, const NiXform& xform)
{
    m_kSphere.m_kCenter = xform * model.m_kSphere.m_kCenter;
    // Rotation and translation leave the radius alone; only scale changes it.
    m_kSphere.m_fRadius = xform.m_fScale * model.m_kSphere.m_fRadius;
}

void NiSphereBV::AddViewerStrings(const char* prefix, NiDebugStrings& strings) const
{
    NiShapeBV::AddViewerStrings(prefix, strings);
    strings.push_back(NiDebugString("     center", m_kSphere.m_kCenter));
    // Shown to hundredths, cut toward zero.
    const float radius =
        static_cast<float>(static_cast<int32_t>(m_kSphere.m_fRadius * 100.0f)) * 0.01f;
    // A radius of 2.579 is cut to 257 hundredths and shows as 2.57.
    strings.push_back(NiDebugFormat("     radius = %g", double(radius)));
}
