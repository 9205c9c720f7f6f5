#pragma once
// A text attached to a named object.

#include "engine/main/extradata/NiExtraData.h"

#include <memory>

class NiStringExtraData : public NiExtraData
{
    NI_DECLARE_CLASS;
    NI_DECLARE_STREAM_CREATE;

public:
    NiStringExtraData() = default;
    explicit NiStringExtraData(const char* value) { SetValue(value); }

    const char* GetValue() const { return m_pString.get(); }
    void SetValue(const char* value);

    NiObject* CreateCopy(NiCloneContext& context) override;
    void LoadBinary(NiSceneStream& stream) override;
    void SaveBinary(NiSceneStream& stream) override;
    bool IsEqual(const NiObject* other) const override;
    void GetDebugStrings(NiDebugStrings& strings) const override;

private:
    std::unique_ptr<char[]> m_pString;
};
