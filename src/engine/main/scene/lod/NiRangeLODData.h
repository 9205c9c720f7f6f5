#pragma once
// Chooses a level by the distance of the node's centre along the camera's
// view direction: the first range holding that depth.

#include "engine/main/math/NiPoint3.h"
#include "engine/main/scene/lod/NiLODData.h"
#include "engine/main/stream/NiFieldObject.h"

#include <vector>

class NiRangeLODData : public NiFieldObject<NiRangeLODData, NiLODData>
{
    NI_DECLARE_FIELD_CLASS;

public:
    struct Range
    {
        float m_fNear = 0.0f;
        float m_fFar = 0.0f;
        float m_fWorldNear = 0.0f;
        float m_fWorldFar = 0.0f;

        // The file holds the near and far distances; the world ones are
        // worked out from them, so two ranges are the same when those are.
        bool operator==(const Range& other) const
        {
            return m_fNear == other.m_fNear && m_fFar == other.m_fFar;
        }
        void LoadBinary(NiSceneStream& stream);
        void SaveBinary(NiSceneStream& stream) const;
    };

    NiRangeLODData() = default;

    const NiPoint3& GetCenter() const { return m_kCenter; }
    void SetCenter(const NiPoint3& center) { m_kCenter = center; }
    const NiPoint3& GetWorldCenter() const { return m_kWorldCenter; }
    uint32_t GetNumRanges() const { return static_cast<uint32_t>(m_kRanges.size()); }
    // Keeps the first min(old, new) ranges.
    void SetNumRanges(uint32_t count) { m_kRanges.resize(count); }
    void SetRange(uint32_t index, float nearDistance, float farDistance);
    const Range& GetRange(uint32_t index) const { return m_kRanges[index]; }

    int32_t GetLODLevel(const NiCamera& camera, NiLODNode& node) const override;
    void UpdateWorldData(NiLODNode& node) override;
    NiLODData* Duplicate() const override;
    int32_t GetLODIndex(int32_t globalLevel) const override;

    // Reads the centre and the ranges as older level-of-detail node blocks
    // hold them.
    void LoadCenterAndRanges(NiSceneStream& stream);

private:
    NiPoint3 m_kCenter;
    NiPoint3 m_kWorldCenter;
    std::vector<Range> m_kRanges;
};

extern template class NiFieldObject<NiRangeLODData, NiLODData>;
