#pragma once
// A yes-or-no value attached to a named object.

#include "engine/main/extradata/NiExtraData.h"

#include <cstdint>

class NiBooleanExtraData : public NiExtraData
{
    NI_DECLARE_CLASS;
    NI_DECLARE_STREAM_CREATE;

public:
    NiBooleanExtraData() = default;
    explicit NiBooleanExtraData(bool value) : m_bValue(value) {}

    bool GetValue() const { return m_bValue; }
    void SetValue(bool value) { m_bValue = value; }

    NiObject* CreateCopy(NiCloneContext& context) override;
    void LoadBinary(NiSceneStream& stream) override;
    void SaveBinary(NiSceneStream& stream) override;
    bool IsEqual(const NiObject* other) const override;
    void GetDebugStrings(NiDebugStrings& strings) const override;

private:
    bool m_bValue = false;
};
