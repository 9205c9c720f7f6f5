#pragma once
// A colour with alpha attached to a named object; an animation controller may
// drive it.

#include "engine/main/extradata/NiExtraData.h"
#include "engine/main/math/NiColorA.h"

class NiColorExtraData : public NiExtraData
{
    NI_DECLARE_CLASS;
    NI_DECLARE_STREAM_CREATE;

public:
    NiColorExtraData() = default;
    explicit NiColorExtraData(const NiColorA& color) : m_kColor(color) {}

    const NiColorA& GetValue() const { return m_kColor; }
    void SetValue(const NiColorA& color) { m_kColor = color; }

    NiObject* CreateCopy(NiCloneContext& context) override;
    void LoadBinary(NiSceneStream& stream) override;
    void SaveBinary(NiSceneStream& stream) override;
    bool IsEqual(const NiObject* other) const override;
    void GetDebugStrings(NiDebugStrings& strings) const override;

private:
    NiColorA m_kColor{0.0f, 0.0f, 0.0f, 1.0f};
};
