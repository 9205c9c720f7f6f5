#pragma once
// Text keys attached to a sequence or an object: moments of an animation
// labelled with a text, in the order the file gives them.

#include "engine/animation/text/NiTextKey.h"
#include "engine/main/extradata/NiExtraData.h"
#include "engine/main/stream/NiFieldObject.h"

#include <vector>

class NiTextKeyExtraData : public NiFieldObject<NiTextKeyExtraData, NiExtraData>
{
    NI_DECLARE_FIELD_CLASS;

public:
    NiTextKeyExtraData() = default;
    explicit NiTextKeyExtraData(std::vector<NiTextKey> keys) : m_kKeys(std::move(keys)) {}

    uint32_t GetNumKeys() const { return static_cast<uint32_t>(m_kKeys.size()); }
    const std::vector<NiTextKey>& GetKeys() const { return m_kKeys; }
    void SetKeys(std::vector<NiTextKey> keys) { m_kKeys = std::move(keys); }

    bool IsEqual(const NiObject* other) const override;
    void GetDebugStrings(NiDebugStrings& strings) const override;

private:
    std::vector<NiTextKey> m_kKeys;
};

extern template class NiFieldObject<NiTextKeyExtraData, NiExtraData>;

using NiTextKeyExtraDataPtr = NiRefPtr<NiTextKeyExtraData>;
