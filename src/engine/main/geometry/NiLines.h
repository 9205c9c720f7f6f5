/*
 * Binds a drawable leaf to NiLinesData, either wrapping an existing data object or building one
 * from arrays whose ownership is moved in. The default constructor is protected, with FieldObject
 * as a friend.
 */
#pragma once
// Line segments drawn by the renderer.

#include "engine/main/geometry/NiGeometry.h"
#include "engine/main/geometry/NiLinesData.h"
#include "engine/main/geometry/NiTypedGeometry.h"

class NiLines : public NiTypedGeometry<NiLines, NiGeometry, NiLinesData>
{
    NI_DECLARE_CLASS;
    NI_DECLARE_STREAM_CREATE;

public:
    explicit NiLines(NiLinesData* data) : NiTypedGeometry(data) {}
    // Creates the data around the arrays.
    NiLines(uint16_t vertices, std::unique_ptr<NiPoint3[]> vertex,
            std::unique_ptr<NiColorA[]> color, std::unique_ptr<NiTexCoordPair[]> texture,
            uint16_t sets, uint16_t method, std::unique_ptr<uint8_t[]> flags)
        : NiTypedGeometry(new NiLinesData(vertices, std::move(vertex), std::move(color),
                                          std::move(texture), sets, method, std::move(flags)))
    {
    }

    void RenderImmediate(NiRenderer* renderer) override;

protected:
    NiLines() = default;

private:
    friend FieldObject;
};

// Stops each including file from instantiating the template itself; one source file must supply
// the explicit instantiation or linking fails.
extern template class NiFieldObject<NiLines, NiGeometry>;

using NiLinesPtr = NiRefPtr<NiLines>;
