#include "engine/main/geometry/NiTriBasedGeomData.h"

#include "engine/main/stream/NiSceneStream.h"

NI_IMPLEMENT_CLASS(NiTriBasedGeomData, NiGeometryData);

void NiTriBasedGeomData::LoadBinary(NiSceneStream& stream)
{
    NiGeometryData::LoadBinary(stream);
    m_usTriangles = stream.ReadU16();
}

void NiTriBasedGeomData::SaveBinary(NiSceneStream& stream)
{
    NiGeometryData::SaveBinary(stream);
    stream.WriteU16(m_usTriangles);
}

bool NiTriBasedGeomData::IsEqual(const NiObject* other) const
{
    return NiGeometryData::IsEqual(other) &&
           m_usTriangles == static_cast<const NiTriBasedGeomData*>(other)->m_usTriangles;
}

void NiTriBasedGeomData::GetDebugStrings(NiDebugStrings& strings) const
{
    NiGeometryData::GetDebugStrings(strings);
    strings.push_back(NiDebugClassHeader("NiTriBasedGeomData"));
    strings.push_back(NiDebugString("m_usTriangles", m_usTriangles));
}
