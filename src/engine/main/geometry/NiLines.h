#pragma once
// Line segments drawn by the renderer.

#include "engine/main/geometry/NiGeometry.h"
#include "engine/main/geometry/NiLinesData.h"
#include "engine/main/stream/NiFieldObject.h"

class NiLines : public NiFieldObject<NiLines, NiGeometry>
{
    NI_DECLARE_CLASS;
    NI_DECLARE_STREAM_CREATE;

public:
    explicit NiLines(NiLinesData* data) : FieldObject(data) {}
    // Creates the data around the arrays.
    NiLines(uint16_t vertices, std::unique_ptr<NiPoint3[]> vertex,
            std::unique_ptr<NiColorA[]> color, std::unique_ptr<NiTexCoordPair[]> texture,
            uint16_t sets, uint16_t method, std::unique_ptr<uint8_t[]> flags)
        : FieldObject(new NiLinesData(vertices, std::move(vertex), std::move(color),
                                      std::move(texture), sets, method, std::move(flags)))
    {
    }

    NiLinesData* GetData() const { return static_cast<NiLinesData*>(m_spModelData.Get()); }

    void RenderImmediate(NiRenderer* renderer) override;

protected:
    NiLines() = default;
    bool IsCompatibleData(const NiGeometryData* data) const override
    {
        return NiClassRecord::IsKindOf(NiLinesData::ms_kClassRecord, data);
    }

private:
    friend FieldObject;
    static constexpr auto Fields();
};

extern template class NiFieldObject<NiLines, NiGeometry>;

using NiLinesPtr = NiRefPtr<NiLines>;
