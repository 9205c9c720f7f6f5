#pragma once
// A skinned mesh cut into partitions that each use few enough bones for the
// hardware, with each partition's vertex map, weights and bone palette in the
// form the renderer uploads.

#include "engine/main/object/NiObject.h"

#include <cstdint>
#include <vector>

class NiDX9GeometryBufferData;
class NiSkinData;
class NiTriBasedGeomData;

class NiSkinPartition : public NiObject
{
    NI_DECLARE_CLASS;
    NI_DECLARE_STREAM_CREATE;

public:
    class PartitionRecord
    {
    public:
        virtual ~PartitionRecord() = default;
        bool operator==(const PartitionRecord& other) const;

        std::vector<uint16_t> m_pusBones;
        // Vertex after vertex, bones-per-vertex entries each.
        std::vector<float> m_pfWeights;
        // Partition vertex to skin mesh vertex.
        std::vector<uint16_t> m_pusVertexMap;
        // For each weight, the index of its bone in m_pusBones; empty when
        // weights follow the bone order.
        std::vector<uint8_t> m_pucBonePalette;
        bool m_bHasBonePalette = false;
        // Triangle list, or the strips one after another.
        std::vector<uint16_t> m_pusTriList;
        std::vector<uint16_t> m_pusStripLengths;
        uint16_t m_usVertices = 0;
        uint16_t m_usTriangles = 0;
        uint16_t m_usBones = 0;
        uint16_t m_usStrips = 0;
        uint16_t m_usBonesPerVertex = 0;
        // The renderer's device buffers of this partition; the renderer owns
        // them and frees them when the partition goes. Never streamed or compared.
        NiDX9GeometryBufferData* m_pkRendererData = nullptr;
    };

    NiSkinPartition() = default;
    ~NiSkinPartition() override;

    uint32_t GetPartitionCount() const { return static_cast<uint32_t>(m_kPartitions.size()); }
    const PartitionRecord& GetPartition(uint32_t i) const { return m_kPartitions[i]; }
    PartitionRecord& GetPartition(uint32_t i) { return m_kPartitions[i]; }

    // Fills an empty partition object so that no partition uses more than
    // maxBonesPerPartition bones and no vertex more than maxBonesPerVertex;
    // false (and still empty) when that would lose a vertex's last influence.
    bool MakePartitions(const NiTriBasedGeomData& triangles, const NiSkinData& skin,
                        uint8_t maxBonesPerPartition, uint8_t maxBonesPerVertex, bool forcePalette);

    void LoadBinary(NiSceneStream& stream) override;
    void SaveBinary(NiSceneStream& stream) override;
    bool IsEqual(const NiObject* other) const override;

private:
    std::vector<PartitionRecord> m_kPartitions;
};

using NiSkinPartitionPtr = NiRefPtr<NiSkinPartition>;
