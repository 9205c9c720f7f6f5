#pragma once
// The base of the older controllers that hold one float key array.

#include "engine/animation/data/NiFloatData.h"
#include "engine/main/object/NiTimeController.h"

class NiFloatController : public NiTimeController
{
    NI_DECLARE_CLASS;

public:
    NiFloatData* GetFloatData() const { return m_spFloatData; }
    void SetFloatData(NiFloatData* data)
    {
        m_spFloatData = data;
        m_uiLastIdx = 0;
    }
    // The keys, or null with count 0, kind 0 and size 0 without data.
    NiAnimationKey* GetKeys(uint32_t& count, KeyKind& kind, uint8_t& keySize) const;

    void LoadBinary(NiSceneStream& stream) override;
    void LinkObjects(NiSceneStream& stream) override;
    void SaveBinary(NiSceneStream& stream) override;
    bool RegisterForStream(NiSceneStream& stream) override;
    bool IsEqual(const NiObject* other) const override;

protected:
    NiFloatController() = default;
    // The keys' value at the controller's scaled time.
    float EvaluateAtScaledTime();

    uint32_t m_uiLastIdx = 0;
    NiFloatDataPtr m_spFloatData;
};
