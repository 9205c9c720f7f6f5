#pragma once
// Line segments drawn by the renderer.

#include "engine/main/geometry/NiGeometry.h"
#include "engine/main/geometry/NiLinesData.h"

class NiLines : public NiGeometry
{
    NI_DECLARE_CLASS;
    NI_DECLARE_STREAM_CREATE;

public:
    explicit NiLines(NiLinesData* data) : NiGeometry(data) {}
    // Creates the data around the arrays.
    NiLines(uint16_t vertices, std::unique_ptr<NiPoint3[]> vertex,
            std::unique_ptr<NiColorA[]> color, std::unique_ptr<NiTexCoordPair[]> texture,
            uint16_t sets, uint16_t method, std::unique_ptr<uint8_t[]> flags)
        : NiGeometry(new NiLinesData(vertices, std::move(vertex), std::move(color),
                                     std::move(texture), sets, method, std::move(flags)))
    {
    }

    NiLinesData* GetData() const { return static_cast<NiLinesData*>(m_spModelData.Get()); }

    void RenderImmediate(NiRenderer* renderer) override;
    NiObject* CreateCopy(NiCloneContext& context) override;
    void GetDebugStrings(NiDebugStrings& strings) const override;

protected:
    NiLines() = default;
    bool IsCompatibleData(const NiGeometryData* data) const override
    {
        return NiClassRecord::IsKindOf(NiLinesData::ms_kClassRecord, data);
    }
};

using NiLinesPtr = NiRefPtr<NiLines>;
