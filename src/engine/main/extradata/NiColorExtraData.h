#pragma once
// A colour with alpha attached to a named object; an animation controller may
// drive it.

#include "engine/main/extradata/NiByValueExtraData.h"
#include "engine/main/math/NiColorA.h"
#include "engine/main/stream/NiFieldObject.h"

class NiColorExtraData : public NiFieldObject<NiColorExtraData, NiByValueExtraData>
{
    NI_DECLARE_FIELD_CLASS;

public:
    NiColorExtraData() = default;
    explicit NiColorExtraData(const NiColorA& color) : m_kColor(color) {}

    const NiColorA& GetValue() const { return m_kColor; }
    void SetValue(const NiColorA& color) { m_kColor = color; }

    // Older files hold no alpha: it reads as 1.
    void LoadBinary(NiSceneStream& stream) override;

private:
    NiColorA m_kColor{0.0f, 0.0f, 0.0f, 1.0f};
};

extern template class NiFieldObject<NiColorExtraData, NiByValueExtraData>;
