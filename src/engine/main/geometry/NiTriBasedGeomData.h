#pragma once
// Geometry data made of triangles: a triangle count and the per-triangle
// queries that skinning and picking use.

#include "engine/main/geometry/NiGeometryData.h"
#include "engine/main/stream/NiFieldObject.h"

class NiTriBasedGeomData : public NiFieldObject<NiTriBasedGeomData, NiGeometryData>
{
    NI_DECLARE_ABSTRACT_FIELD_CLASS;

public:
    // Geometry that is cloned shares its data.
    static constexpr bool SharedByClones = true;

    uint16_t GetTriangleCount() const { return m_usTriangles; }
    virtual void SetActiveTriangleCount(uint16_t) {}
    virtual uint16_t GetActiveTriangleCount() const { return m_usTriangles; }
    // The vertex indices of triangle i; false when i is not a triangle.
    virtual bool GetTriangleIndices(uint16_t, uint16_t&, uint16_t&, uint16_t&) const
    {
        return false;
    }
    virtual void GetPrimitiveIndices(uint16_t& count, const uint16_t*& lengths,
                                     const uint16_t*& list, uint16_t& indexCount) const
    {
        count = 0;
        lengths = nullptr;
        list = nullptr;
        indexCount = 0;
    }

protected:
    NiTriBasedGeomData() = default;
    NiTriBasedGeomData(uint16_t vertices, std::unique_ptr<NiPoint3[]> vertex,
                       std::unique_ptr<NiPoint3[]> normal, std::unique_ptr<NiColorA[]> color,
                       std::unique_ptr<NiTexCoordPair[]> texture, uint16_t sets, uint16_t method,
                       uint16_t triangles)
        : FieldObject(vertices, std::move(vertex), std::move(normal), std::move(color),
                      std::move(texture), sets, method),
          m_usTriangles(triangles)
    {
    }

    uint16_t m_usTriangles = 0;
};

extern template class NiFieldObject<NiTriBasedGeomData, NiGeometryData>;

using NiTriBasedGeomDataPtr = NiRefPtr<NiTriBasedGeomData>;
