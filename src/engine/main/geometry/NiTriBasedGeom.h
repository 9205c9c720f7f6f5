#pragma once
// Geometry drawn as triangles; answers the positions of each triangle.

#include "engine/main/geometry/NiGeometry.h"
#include "engine/main/geometry/NiTriBasedGeomData.h"
#include "engine/main/geometry/NiTypedGeometry.h"

class NiTriBasedGeom : public NiTypedGeometry<NiTriBasedGeom, NiGeometry, NiTriBasedGeomData>
{
    NI_DECLARE_CLASS;

public:
    // The three positions of triangle i; false when there is no such
    // triangle or it names a vertex beyond the data.
    virtual bool GetTriangle(uint16_t i, NiPoint3*& p0, NiPoint3*& p1, NiPoint3*& p2) const;

    uint16_t GetTriangleCount() const;
    uint16_t GetActiveTriangleCount() const;

protected:
    NiTriBasedGeom() = default;
    explicit NiTriBasedGeom(NiTriBasedGeomData* data) : NiTypedGeometry(data) {}

private:
    friend FieldObject;
};

extern template class NiFieldObject<NiTriBasedGeom, NiGeometry>;
