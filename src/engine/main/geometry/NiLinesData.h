#pragma once
// Vertex data drawn as line segments: a non-zero flag at vertex i joins it
// to vertex i + 1.

#include "engine/main/geometry/NiGeometryData.h"
#include "engine/main/stream/NiFieldObject.h"

class NiLinesData : public NiFieldObject<NiLinesData, NiGeometryData>
{
    NI_DECLARE_FIELD_CLASS;

public:
    // Without flags, vertices 0-1, 2-3, ... form separate segments.
    NiLinesData(uint16_t vertices, std::unique_ptr<NiPoint3[]> vertex,
                std::unique_ptr<NiColorA[]> color, std::unique_ptr<NiTexCoordPair[]> texture,
                uint16_t sets, uint16_t method, std::unique_ptr<uint8_t[]> flags);

    uint8_t* GetFlags() const { return m_pkFlags.get(); }
    void CalculateNormals() override {}

    // Geometry that is cloned shares its data.
    static constexpr bool SharedByClones = true;

protected:
    NiLinesData() = default;

    std::unique_ptr<uint8_t[]> m_pkFlags;
};

extern template class NiFieldObject<NiLinesData, NiGeometryData>;
