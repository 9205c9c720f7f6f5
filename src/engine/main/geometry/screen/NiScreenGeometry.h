/*
 * Binds a triangle shape to NiScreenGeometryData and adds no drawing code.
 */
#pragma once
// Screen-space shapes rebuilt from polygons; drawn as a triangle shape.

#include "engine/main/geometry/NiTriShape.h"
#include "engine/main/geometry/NiTypedGeometry.h"
#include "engine/main/geometry/screen/NiScreenGeometryData.h"

class NiScreenGeometry : public NiTypedGeometry<NiScreenGeometry, NiTriShape, NiScreenGeometryData>
{
    NI_DECLARE_CLASS;
    NI_DECLARE_STREAM_CREATE;

public:
    explicit NiScreenGeometry(NiScreenGeometryData* data) : NiTypedGeometry(data) {}

    NiScreenGeometryData* GetScreenData() const { return GetData(); }

protected:
    NiScreenGeometry() = default;

private:
    // Gives the base class access to the protected default constructor.
    friend FieldObject;
};

// Stops including files from instantiating the base template implicitly; one explicit
// instantiation must exist.
extern template class NiFieldObject<NiScreenGeometry, NiTriShape>;
