#pragma once
// Moves every bone of an actor from one controller on its root: per bone a
// target and an own blend interpolator that the sequences feed, and a scale
// factor the owner sets (bone scaling).

#include "engine/animation/blend/NiBlendTransformInterpolator.h"
#include "engine/animation/controllers/NiAVObjectTransformer.h"
#include "engine/animation/controllers/NiInterpController.h"
#include "engine/main/stream/NiFieldObject.h"

#include <vector>

template <class Owner> struct NiTargetSlotsField;

class NiMultiTargetTransformController
    : public NiFieldObject<NiMultiTargetTransformController,
                           NiAVObjectTransformer<NiInterpController>>
{
    NI_DECLARE_CLASS;
    NI_DECLARE_STREAM_CREATE;

public:
    NiMultiTargetTransformController() = default;

    // Once, on a fresh controller: count targets (all empty), blend
    // interpolators and scale factors of 1.
    void AllocateInterpolators(uint16_t count);
    // The first empty target slot; InvalidIndex when there is none.
    uint16_t AddTarget(NiAVObject* target);
    // Null for an empty slot or an index out of range.
    NiAVObject* GetTarget(uint16_t index) const;
    // Ignored for an index out of range.
    void SetScaleFactor(uint16_t index, float factor);
    // 1 for an index out of range.
    float GetScaleFactor(uint16_t index) const;

    void Update(float time) override;

    uint16_t GetInterpolatorCount() const override { return m_usNumInterps; }
    const char* GetInterpolatorID(uint16_t index) override;
    // Compares names exactly.
    uint16_t GetInterpolatorIndex(const char* id) const override;
    NiInterpolator* GetInterpolator(uint16_t index) const override;
    // The embedded interpolators stay.
    void SetInterpolator(NiInterpolator*, uint16_t) override {}
    void RecomputeKeyTimeRange() override;
    NiInterpolator* CreatePoseInterpolator(uint16_t index) override;
    void SynchronizePoseInterpolator(NiInterpolator*, uint16_t) override {}
    // The embedded blend interpolator of the slot; nothing new is made.
    NiBlendInterpolator* CreateBlendInterpolator(uint16_t index, bool managerControlled,
                                                 bool accumulate, float weightThreshold,
                                                 uint8_t arraySize) override;
    void GuaranteeTimeRange(float start, float end) override;
    bool InterpolatorIsCorrectType(NiInterpolator* interpolator, uint16_t index) const override;

private:
    friend FieldObject;
    friend struct NiTargetSlotsField<NiMultiTargetTransformController>;
    static constexpr auto Fields();

    uint16_t m_usNumInterps = 0;
    std::vector<NiBlendTransformInterpolatorPtr> m_kBlendInterps;
    // Not counted references: the scene owns the bones.
    std::vector<NiAVObject*> m_kTargets;
    std::vector<float> m_kScaleFactors;
};

extern template class NiFieldObject<NiMultiTargetTransformController,
                                    NiAVObjectTransformer<NiInterpController>>;

using NiMultiTargetTransformControllerPtr = NiRefPtr<NiMultiTargetTransformController>;
