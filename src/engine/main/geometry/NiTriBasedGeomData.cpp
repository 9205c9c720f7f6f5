/*
 * Lists the triangle count as the one field that the shared field code handles for this class.
 */
#include "engine/main/geometry/NiTriBasedGeomData.h"

#include "engine/main/stream/NiFieldObjectMethods.h"

constexpr auto NiTriBasedGeomData::Fields()
{
    return std::tuple{NiField(&NiTriBasedGeomData::m_usTriangles, "m_usTriangles")};
}

NI_IMPLEMENT_ABSTRACT_FIELD_CLASS(NiTriBasedGeomData, NiGeometryData);
