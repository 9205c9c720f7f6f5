#pragma once
// Vertex data drawn as triangle strips: a strip of length L holds L - 2
// triangles, and every second triangle is flipped to keep the winding.

#include "engine/main/geometry/NiTriBasedGeomData.h"

class NiTriStripsData : public NiTriBasedGeomData
{
    NI_DECLARE_CLASS;
    NI_DECLARE_STREAM_CREATE;

public:
    NiTriStripsData(uint16_t vertices, std::unique_ptr<NiPoint3[]> vertex,
                    std::unique_ptr<NiPoint3[]> normal, std::unique_ptr<NiColorA[]> color,
                    std::unique_ptr<NiTexCoordPair[]> texture, uint16_t sets, uint16_t method,
                    uint16_t triangles, uint16_t strips, std::unique_ptr<uint16_t[]> stripLengths,
                    std::unique_ptr<uint16_t[]> stripLists);

    uint16_t GetStripCount() const { return m_usStrips; }
    const uint16_t* GetStripLengths() const { return m_pusStripLengths.Get(); }
    const uint16_t* GetStripLists() const { return m_pusStripLists.Get(); }
    // Entries of the strip lists: 2 x strips + triangles.
    uint32_t GetStripListLength() const { return 2u * m_usStrips + m_usTriangles; }
    void Replace(uint16_t strips, std::unique_ptr<uint16_t[]> stripLengths,
                 std::unique_ptr<uint16_t[]> stripLists);

    void CalculateNormals() override;
    bool GetTriangleIndices(uint16_t i, uint16_t& i0, uint16_t& i1, uint16_t& i2) const override;
    void GetPrimitiveIndices(uint16_t& count, const uint16_t*& lengths, const uint16_t*& list,
                             uint16_t& indexCount) const override;

    uint32_t GetBlockAllocationSize() const override;
    void LoadBinary(NiSceneStream& stream) override;
    void SaveBinary(NiSceneStream& stream) override;
    bool IsEqual(const NiObject* other) const override;
    void GetDebugStrings(NiDebugStrings& strings) const override;

protected:
    NiTriStripsData() = default;

private:
    // Whether the lengths add up to the list length and name only vertices
    // of the data, so that walking the strips stays inside both arrays.
    bool StripsAreConsistent() const;

    uint16_t m_usStrips = 0;
    NiCarvedArray<uint16_t> m_pusStripLengths;
    NiCarvedArray<uint16_t> m_pusStripLists;
};

using NiTriStripsDataPtr = NiRefPtr<NiTriStripsData>;
