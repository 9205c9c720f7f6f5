#pragma once
// The controller that makes an emitter emit. It animates the birth rate
// (interpolator "BirthRate", slot 0) and whether the emitter is on
// ("EmitterActive", slot 1); each update it works out the spans of
// controller time in which the emitter was on since the previous update, how
// many particles the birth rate put into each and how old they are now, and
// hands them to the emitter.

#include "engine/main/stream/NiFieldObject.h"
#include "engine/particle/controllers/NiPSysModifierCtlr.h"

#include <vector>

class NiBoolInterpolator;
class NiFloatInterpolator;
class NiPSysEmitter;
class NiPSysEmitterCtlrData;

class NiPSysEmitterCtlr : public NiFieldObject<NiPSysEmitterCtlr, NiPSysModifierCtlr>
{
    NI_DECLARE_FIELD_CLASS;

public:
    static constexpr uint16_t BirthRateIndex = 0;
    static constexpr uint16_t EmitterActiveIndex = 1;

    NiPSysEmitterCtlr();
    ~NiPSysEmitterCtlr() override;

    void Stop() override;
    void Update(float time) override;

    uint16_t GetInterpolatorCount() const override { return 2; }
    const char* GetInterpolatorID(uint16_t index) override;
    uint16_t GetInterpolatorIndex(const char* id) const override;
    NiInterpolator* GetInterpolator(uint16_t index) const override;
    void SetInterpolator(NiInterpolator* interpolator, uint16_t index) override;
    void RecomputeKeyTimeRange() override;
    NiInterpolator* CreatePoseInterpolator(uint16_t index) override;
    void SynchronizePoseInterpolator(NiInterpolator*, uint16_t) override {}
    NiBlendInterpolator* CreateBlendInterpolator(uint16_t index, bool managerControlled,
                                                 bool accumulate, float weightThreshold,
                                                 uint8_t arraySize) override;
    void GuaranteeTimeRange(float start, float end) override;
    bool InterpolatorIsCorrectType(NiInterpolator* interpolator, uint16_t index) const override;

protected:
    bool ModifierIsRequiredType(NiPSysModifier* modifier) const override;

private:
    // Emits the particles born in the window [windowStart, windowEnd] of a
    // birth schedule that runs from spanStart to spanEnd at rate, aged as at
    // the end of the window, at the system time emitTime.
    void EmitInterval(float emitTime, float windowEnd, float windowStart, float spanStart,
                      float spanEnd, float rate);
    // Emission with a constant emitter-active value.
    void UpdatePosed(float time, float lastSystemTime, NiFloatInterpolator& birthRate);
    // Emission over the emitter-active keys.
    void UpdateKeyed(float time, float lastSystemTime, NiBoolInterpolator& active,
                     NiFloatInterpolator& birthRate);
    float BirthRateAt(NiFloatInterpolator& birthRate, float time) const;
    // Converts the key lists of a file before 10.1.0.104.
    void AdoptControllerData(NiPSysEmitterCtlrData& data);

    NiInterpolatorPtr m_spEmitterActiveInterpolator;
    // The key-based birth-rate interpolator of the previous update; not
    // counted, compared only.
    NiFloatInterpolator* m_pkLastBirthRateInterpolator = nullptr;
    // Controller time up to which particles have been emitted; -FLT_MAX for
    // not yet.
    float m_fLastScaledTime;
    bool m_bLastActive = false;
    // Scratch list of ages handed to Emit.
    std::vector<float> m_kAges;
};

extern template class NiFieldObject<NiPSysEmitterCtlr, NiPSysModifierCtlr>;

using NiPSysEmitterCtlrPtr = NiRefPtr<NiPSysEmitterCtlr>;
