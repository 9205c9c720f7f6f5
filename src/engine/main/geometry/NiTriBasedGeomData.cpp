#include "engine/main/geometry/NiTriBasedGeomData.h"

#include "engine/main/stream/NiFieldObjectMethods.h"

NI_IMPLEMENT_CLASS(NiTriBasedGeomData, NiGeometryData);

constexpr auto NiTriBasedGeomData::Fields()
{
    return std::tuple{NiField(&NiTriBasedGeomData::m_usTriangles, "m_usTriangles")};
}

template class NiFieldObject<NiTriBasedGeomData, NiGeometryData>;
