#pragma once
// An indexed triangle list drawn by the renderer.

#include "engine/main/geometry/NiTriBasedGeom.h"
#include "engine/main/geometry/NiTriShapeData.h"
#include "engine/main/stream/NiFieldObject.h"

class NiTriShape : public NiFieldObject<NiTriShape, NiTriBasedGeom>
{
    NI_DECLARE_CLASS;
    NI_DECLARE_STREAM_CREATE;

public:
    explicit NiTriShape(NiTriShapeData* data) : FieldObject(data) {}
    // Creates the data around the arrays.
    NiTriShape(uint16_t vertices, std::unique_ptr<NiPoint3[]> vertex,
               std::unique_ptr<NiPoint3[]> normal, std::unique_ptr<NiColorA[]> color,
               std::unique_ptr<NiTexCoordPair[]> texture, uint16_t sets, uint16_t method,
               uint16_t triangles, std::unique_ptr<uint16_t[]> triList)
        : FieldObject(new NiTriShapeData(vertices, std::move(vertex), std::move(normal),
                                         std::move(color), std::move(texture), sets, method,
                                         triangles, std::move(triList)))
    {
    }

    NiTriShapeData* GetData() const { return static_cast<NiTriShapeData*>(m_spModelData.Get()); }

    void RenderImmediate(NiRenderer* renderer) override;

protected:
    NiTriShape() = default;
    bool IsCompatibleData(const NiGeometryData* data) const override
    {
        return NiClassRecord::IsKindOf(NiTriShapeData::ms_kClassRecord, data);
    }

private:
    friend FieldObject;
    static constexpr auto Fields();
};

extern template class NiFieldObject<NiTriShape, NiTriBasedGeom>;

using NiTriShapePtr = NiRefPtr<NiTriShape>;
