#pragma once
// The base of the older controllers that hold one float key array.

#include "engine/animation/data/NiFloatData.h"
#include "engine/main/object/NiTimeController.h"
#include "engine/main/stream/NiFieldObject.h"

class NiFloatController : public NiFieldObject<NiFloatController, NiTimeController>
{
    NI_DECLARE_ABSTRACT_FIELD_CLASS;

public:
    NiFloatData* GetFloatData() const { return m_spFloatData; }
    void SetFloatData(NiFloatData* data)
    {
        m_spFloatData = data;
        m_uiLastIdx = 0;
    }
    // The keys, or null with count 0, kind 0 and size 0 without data.
    NiAnimationKey* GetKeys(uint32_t& count, KeyKind& kind, uint8_t& keySize) const;

    // Lists no debug header of its own.
    using UnlistedLayer = NiFloatController;

protected:
    NiFloatController() = default;
    // The keys' value at the controller's scaled time.
    float EvaluateAtScaledTime();

    uint32_t m_uiLastIdx = 0;
    NiFloatDataPtr m_spFloatData;
};

extern template class NiFieldObject<NiFloatController, NiTimeController>;
