#pragma once
// A node that changes the renderer's sorting accumulator while its subtree
// is culled: mode 1 draws the subtree unsorted, mode 2 sorts it with the
// node's own accumulator.

#include "engine/main/render/NiAccumulator.h"
#include "engine/main/scene/NiNode.h"
#include "engine/main/stream/NiFieldObject.h"

#include <cstdint>

class NiSortAdjustNode : public NiFieldObject<NiSortAdjustNode, NiNode>
{
    NI_DECLARE_FIELD_CLASS;

public:
    enum SortingMode : uint32_t
    {
        SORTING_INHERIT = 0,
        SORTING_OFF = 1,
        SORTING_SUBSORT = 2
    };

    NiSortAdjustNode() = default;

    uint32_t GetSortingMode() const { return m_eSortingMode; }
    void SetSortingMode(uint32_t mode) { m_eSortingMode = mode; }
    NiAccumulator* GetAccumulator() const { return m_spAccum; }
    void SetAccumulator(NiAccumulator* accumulator) { m_spAccum = accumulator; }

    void OnVisible(NiCamera& camera) override;

    // The node lists nothing beyond the node's lines.
    void GetDebugStrings(NiDebugStrings& strings) const override;

private:
    uint32_t m_eSortingMode = SORTING_INHERIT;
    NiAccumulatorPtr m_spAccum;
};

extern template class NiFieldObject<NiSortAdjustNode, NiNode>;
