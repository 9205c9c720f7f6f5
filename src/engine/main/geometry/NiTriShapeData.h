#pragma once
// Vertex data drawn as an indexed triangle list, with optional groups of
// vertices at one position whose normals are smoothed together.

#include "engine/main/geometry/NiTriBasedGeomData.h"

#include <vector>

class NiTriShapeData : public NiTriBasedGeomData
{
    NI_DECLARE_CLASS;
    NI_DECLARE_STREAM_CREATE;

public:
    NiTriShapeData(uint16_t vertices, std::unique_ptr<NiPoint3[]> vertex,
                   std::unique_ptr<NiPoint3[]> normal, std::unique_ptr<NiColorA[]> color,
                   std::unique_ptr<NiTexCoordPair[]> texture, uint16_t sets, uint16_t method,
                   uint16_t triangles, std::unique_ptr<uint16_t[]> triList);

    uint32_t GetTriListLength() const { return m_uiTriListLength; }
    uint16_t* GetTriList() const { return m_pusTriList.get(); }
    void Replace(uint16_t triangles, std::unique_ptr<uint16_t[]> triList);
    // The vertices that share the normal of each vertex; one group per vertex.
    void SetSharedNormals(std::vector<std::vector<uint16_t>> groups);
    uint16_t GetSharedNormalGroupCount() const
    {
        return static_cast<uint16_t>(m_kSharedNormals.size());
    }

    void CalculateNormals() override;
    bool GetTriangleIndices(uint16_t i, uint16_t& i0, uint16_t& i1, uint16_t& i2) const override;
    void GetPrimitiveIndices(uint16_t& count, const uint16_t*& lengths, const uint16_t*& list,
                             uint16_t& indexCount) const override;

    void LoadBinary(NiSceneStream& stream) override;
    void SaveBinary(NiSceneStream& stream) override;
    bool IsEqual(const NiObject* other) const override;
    void GetDebugStrings(NiDebugStrings& strings) const override;

protected:
    NiTriShapeData() = default;
    // Grows the list to hold at least the given number of indices; screen
    // geometry rebuilds its list in place.
    void ReserveTriList(uint32_t length);
    void SetTriangleCount(uint16_t triangles) { m_usTriangles = triangles; }

    uint32_t m_uiTriListLength = 0;
    std::unique_ptr<uint16_t[]> m_pusTriList;
    std::vector<std::vector<uint16_t>> m_kSharedNormals;
};

using NiTriShapeDataPtr = NiRefPtr<NiTriShapeData>;
