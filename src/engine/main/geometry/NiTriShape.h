/*
 * Ties NiTriShapeData to the renderer's triangle-list call: NiTypedGeometry supplies the typed
 * data access and the compatibility check, and RenderImmediate supplies the draw.
 */
#pragma once
// An indexed triangle list drawn by the renderer.

#include "engine/main/geometry/NiTriBasedGeom.h"
#include "engine/main/geometry/NiTriShapeData.h"
#include "engine/main/geometry/NiTypedGeometry.h"

class NiTriShape : public NiTypedGeometry<NiTriShape, NiTriBasedGeom, NiTriShapeData>
{
    NI_DECLARE_CLASS;
    NI_DECLARE_STREAM_CREATE;

public:
    explicit NiTriShape(NiTriShapeData* data) : NiTypedGeometry(data) {}
    // Creates the data around the arrays.
    NiTriShape(uint16_t vertices, std::unique_ptr<NiPoint3[]> vertex,
               std::unique_ptr<NiPoint3[]> normal, std::unique_ptr<NiColorA[]> color,
               std::unique_ptr<NiTexCoordPair[]> texture, uint16_t sets, uint16_t method,
               uint16_t triangles, std::unique_ptr<uint16_t[]> triList)
        : NiTypedGeometry(new NiTriShapeData(vertices, std::move(vertex), std::move(normal),
                                             std::move(color), std::move(texture), sets, method,
                                             triangles, std::move(triList)))
    {
    }

    // With a null renderer the base's steps still run, but the draw call is skipped.
    void RenderImmediate(NiRenderer* renderer) override;

protected:
    NiTriShape() = default;

private:
    // Gives the field base access to the protected default constructor.
    friend FieldObject;
};

// Keeps including files from instantiating this base themselves, so one source file has to do it.
extern template class NiFieldObject<NiTriShape, NiTriBasedGeom>;

using NiTriShapePtr = NiRefPtr<NiTriShape>;
