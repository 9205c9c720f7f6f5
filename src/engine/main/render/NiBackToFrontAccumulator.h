#pragma once
// Keeps every geometry offered to it and draws them, when the camera
// finishes, from the farthest to the nearest along the view direction.

#include "engine/main/object/NiPtrListTpl.h"
#include "engine/main/render/NiAccumulator.h"

#include <vector>

class NiBackToFrontAccumulator : public NiAccumulator
{
    NI_DECLARE_CLASS;

public:
    NiBackToFrontAccumulator() = default;
    ~NiBackToFrontAccumulator() override;

    bool RegisterObject(NiGeometry* geometry) override;
    void FinishAccumulating() override;
    // Ends the accumulation without drawing what was gathered.
    void DiscardItems();
    virtual void Sort();

    NiObject* CreateCopy(NiCloneContext& context) override;

protected:
    // The depth that orders a geometry: its bound's centre along the view.
    virtual float GetDepth(const NiGeometry& geometry) const;

    NiPtrListTpl<NiGeometry*> m_kItems;
    int32_t m_iNumItems = 0;
    int32_t m_iMaxItems = 0;
    std::vector<NiGeometry*> m_ppItems;
    std::vector<float> m_pfDepths;
    int32_t m_iCurrItem = 0;
};
