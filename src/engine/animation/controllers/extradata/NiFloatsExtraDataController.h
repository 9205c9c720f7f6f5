#pragma once
// Animates one element of the float array of a named NiFloatsExtraData of
// its target; an index outside the array changes nothing.

#include "engine/animation/blend/NiBlendFloatInterpolator.h"
#include "engine/animation/controllers/NiValueInterpController.h"
#include "engine/animation/controllers/extradata/NiExtraDataController.h"
#include "engine/animation/interp/NiFloatInterpolator.h"
#include "engine/main/stream/NiFieldObject.h"

#include <string>

class NiFloatsExtraDataController;

using NiFloatsExtraDataControllerBase =
    NiValueInterpController<NiFloatsExtraDataController, float, NiFloatInterpolator,
                            NiBlendFloatInterpolator, &NiInterpolator::IsFloatValueSupported,
                            NiExtraDataController>;

class NiFloatsExtraDataController
    : public NiFieldObject<NiFloatsExtraDataController, NiFloatsExtraDataControllerBase>
{
    NI_DECLARE_FIELD_CLASS;

public:
    NiFloatsExtraDataController() = default;

    int32_t GetFloatsExtraDataIndex() const { return m_iFloatsExtraDataIndex; }
    void SetFloatsExtraDataIndex(int32_t index);

    // 0 without the extra data or for an index outside it.
    void ReadTargetValue(float& value) const;
    void Update(float time) override;
    // "name[index]"; null without a name.
    const char* GetControllerID() override;

private:
    int32_t m_iFloatsExtraDataIndex = -1;
    std::string m_kID;
};

extern template class NiFieldObject<NiFloatsExtraDataController, NiFloatsExtraDataControllerBase>;

using NiFloatsExtraDataControllerPtr = NiRefPtr<NiFloatsExtraDataController>;
