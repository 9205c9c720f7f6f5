#pragma once
// The bool keys of one animated quantity (visibility, for one).

#include "engine/animation/data/NiKeyData.h"

class NiBoolData : public NiKeyData<NiBoolData, 1>
{
    NI_DECLARE_CLASS;
    NI_DECLARE_STREAM_CREATE;

public:
    static constexpr KeyValueType ChannelTypes[] = {KEY_BOOL};
    static constexpr const char* ChannelLabels[] = {"m_uiNumKeys"};
    static constexpr bool FillsDerived = true;

    // Files before 10.1.0.104 store no kind: their keys are Step keys.
    void LoadBinary(NiSceneStream& stream) override;
};

using NiBoolDataPtr = NiRefPtr<NiBoolData>;
