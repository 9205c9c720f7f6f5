#pragma once
// The keys of a texture's offset and tiling in u and v, with the values the
// UV controller currently applies.

#include "engine/animation/data/NiKeyData.h"

class NiUVData : public NiKeyData<NiUVData, 4>
{
    NI_DECLARE_CLASS;
    NI_DECLARE_STREAM_CREATE;

public:
    enum Channel : size_t
    {
        U_OFFSET,
        V_OFFSET,
        U_TILING,
        V_TILING
    };
    static constexpr KeyValueType ChannelTypes[] = {KEY_FLOAT, KEY_FLOAT, KEY_FLOAT, KEY_FLOAT};
    static constexpr const char* ChannelLabels[] = {"m_uiNumUOffsetKeys", "m_uiNumVOffsetKeys",
                                                    "m_uiNumUTilingKeys", "m_uiNumVTilingKeys"};
    static constexpr bool FillsDerived = true;

    // The listing names the offsets first, then the tilings of u before v.
    void GetDebugStrings(NiDebugStrings& strings) const override;

    // Back to offset 0 and tiling 1.
    void ResetCurrentValues();

    float m_fUOffset = 0.0f;
    float m_fVOffset = 0.0f;
    float m_fUTiling = 1.0f;
    float m_fVTiling = 1.0f;
};

using NiUVDataPtr = NiRefPtr<NiUVData>;
