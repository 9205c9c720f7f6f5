#pragma once
// Triangle-list data whose leading vertices and triangles in use can shrink
// and grow at run time; the renderer and every query see only those.

#include "engine/main/geometry/NiTriShapeData.h"
#include "engine/main/stream/NiFieldObject.h"

class NiTriShapeDynamicData : public NiFieldObject<NiTriShapeDynamicData, NiTriShapeData>
{
    NI_DECLARE_FIELD_CLASS;

public:
    NiTriShapeDynamicData(uint16_t vertices, std::unique_ptr<NiPoint3[]> vertex,
                          std::unique_ptr<NiPoint3[]> normal, std::unique_ptr<NiColorA[]> color,
                          std::unique_ptr<NiTexCoordPair[]> texture, uint16_t sets, uint16_t method,
                          uint16_t triangles, std::unique_ptr<uint16_t[]> triList,
                          uint16_t activeVertices, uint16_t activeTriangles);

    // Counts beyond the full data are clamped to it.
    void SetActiveVertexCount(uint16_t count) override;
    uint16_t GetActiveVertexCount() const override { return m_usActiveVertices; }
    void SetActiveTriangleCount(uint16_t count) override;
    uint16_t GetActiveTriangleCount() const override { return m_usActiveTriangles; }

    // Refuses active counts beyond the data.
    void LoadBinary(NiSceneStream& stream) override;

protected:
    NiTriShapeDynamicData() = default;

    uint16_t m_usActiveVertices = 0;
    uint16_t m_usActiveTriangles = 0;
};

extern template class NiFieldObject<NiTriShapeDynamicData, NiTriShapeData>;
