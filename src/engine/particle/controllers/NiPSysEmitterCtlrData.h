#pragma once
// The older stream form of an emitter controller's animation: the birth-rate
// keys and the emitter-active keys held directly. It is read only to be
// turned into the controller's two interpolators.

#include "engine/animation/data/NiKeyData.h"

class NiPSysEmitterCtlrData : public NiKeyData<NiPSysEmitterCtlrData, 2>
{
    NI_DECLARE_CLASS;
    NI_DECLARE_STREAM_CREATE;

public:
    static constexpr size_t BirthRateChannel = 0;
    static constexpr size_t EmitterActiveChannel = 1;
    static constexpr KeyValueType ChannelTypes[] = {KEY_FLOAT, KEY_BOOL};
    static constexpr const char* ChannelLabels[] = {"Num Birth Rate Keys",
                                                    "Num Emitter Active Keys"};
    static constexpr bool FillsDerived = true;

    NiPSysEmitterCtlrData() = default;

    // Files before 10.1.0.104 store no kind for the emitter-active keys:
    // they are Step keys.
    void LoadBinary(NiSceneStream& stream) override;
    void GetDebugStrings(NiDebugStrings& strings) const override;
};

using NiPSysEmitterCtlrDataPtr = NiRefPtr<NiPSysEmitterCtlrData>;
