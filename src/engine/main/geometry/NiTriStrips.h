/*
 * Ties NiTriStripsData to the renderer's strip call: NiTypedGeometry hands out the data under its
 * own class and refuses other kinds, and RenderImmediate adds the draw.
 */
#pragma once
// Triangle strips drawn by the renderer.

#include "engine/main/geometry/NiTriBasedGeom.h"
#include "engine/main/geometry/NiTriStripsData.h"
#include "engine/main/geometry/NiTypedGeometry.h"

class NiTriStrips : public NiTypedGeometry<NiTriStrips, NiTriBasedGeom, NiTriStripsData>
{
    NI_DECLARE_CLASS;
    NI_DECLARE_STREAM_CREATE;

public:
    explicit NiTriStrips(NiTriStripsData* data) : NiTypedGeometry(data) {}
    // Creates the data around the arrays.
    NiTriStrips(uint16_t vertices, std::unique_ptr<NiPoint3[]> vertex,
                std::unique_ptr<NiPoint3[]> normal, std::unique_ptr<NiColorA[]> color,
                std::unique_ptr<NiTexCoordPair[]> texture, uint16_t sets, uint16_t method,
                uint16_t triangles, uint16_t strips, std::unique_ptr<uint16_t[]> stripLengths,
                std::unique_ptr<uint16_t[]> stripLists)
        : NiTypedGeometry(new NiTriStripsData(
              vertices, std::move(vertex), std::move(normal), std::move(color), std::move(texture),
              sets, method, triangles, strips, std::move(stripLengths), std::move(stripLists)))
    {
    }

    // The base's steps run first; a null renderer then ends the work before the draw call.
    void RenderImmediate(NiRenderer* renderer) override;

protected:
    NiTriStrips() = default;

private:
    // The field base needs this to reach the protected default constructor.
    friend FieldObject;
};

// Including files use the instantiation made elsewhere and do not generate their own copy.
extern template class NiFieldObject<NiTriStrips, NiTriBasedGeom>;

using NiTriStripsPtr = NiRefPtr<NiTriStrips>;
