/*
 * Answers triangle queries by casting the shared model data to NiTriBasedGeomData, without a
 * runtime check, and reporting zero or false when there is none.
 */
#include "engine/main/geometry/NiTriBasedGeom.h"

#include "engine/main/stream/NiFieldObjectMethods.h"
#include <algorithm>

NI_IMPLEMENT_ABSTRACT_FIELD_CLASS(NiTriBasedGeom, NiGeometry);

bool NiTriBasedGeom::GetTriangle(uint16_t i, NiPoint3*& p0, NiPoint3*& p1, NiPoint3*& p2) const
{
    auto* data = static_cast<NiTriBasedGeomData*>(m_spModelData.Get());
    uint16_t i0 = 0;
    uint16_t i1 = 0;
    uint16_t i2 = 0;
    // The order matters: null tests come first, and the indices are valid only once
    // GetTriangleIndices succeeds. With 100 vertices, index 99 passes and 100 fails.
    if (!data || !data->GetVertices() || !data->GetTriangleIndices(i, i0, i1, i2) ||
        std::max({i0, i1, i2}) >= data->GetVertexCount())
    {
        return false;
    }
    NiPoint3* vertices = data->GetVertices();
    // Points into the shared array, not at copies.
    p0 = vertices + i0;
    p1 = vertices + i1;
    p2 = vertices + i2;
    return true;
}

uint16_t NiTriBasedGeom::GetTriangleCount() const
{
    auto* data = static_cast<NiTriBasedGeomData*>(m_spModelData.Get());
    return data ? data->GetTriangleCount() : 0;
}

uint16_t NiTriBasedGeom::GetActiveTriangleCount() const
{
    auto* data = static_cast<NiTriBasedGeomData*>(m_spModelData.Get());
    return data ? data->GetActiveTriangleCount() : 0;
}
