#pragma once
// A transform from transform keys: each of translation, rotation and scale
// comes from its key channel when it has keys, otherwise from the constant
// transform, which also caches the last evaluated value.

#include "engine/animation/data/NiTransformData.h"
#include "engine/animation/interp/NiKeyBasedInterpolator.h"
#include "engine/animation/interp/NiTransformChannel.h"
#include "engine/main/stream/NiFieldObject.h"

class NiTransformInterpolator
    : public NiFieldObject<NiTransformInterpolator, NiKeyBasedInterpolator>
{
    NI_DECLARE_FIELD_CLASS;

public:
    using enum NiTransformChannel;

    NiTransformInterpolator() = default;
    explicit NiTransformInterpolator(NiTransformData* data) : m_spData(data) {}
    explicit NiTransformInterpolator(const NiQuatTransform& pose) : m_kTransformValue(pose) {}

    using NiInterpolator::Update;
    bool Update(float time, NiObjectNET* target, NiQuatTransform& value) override;
    bool IsTransformValueSupported() const override { return true; }

    NiTransformData* GetData() const { return m_spData; }
    void SetData(NiTransformData* data);
    const NiQuatTransform& GetPoseValue() const { return m_kTransformValue; }
    // Each valid part of the pose becomes constant: its keys are dropped
    // from the data. Invalid parts change nothing.
    void SetPoseValue(const NiQuatTransform& pose);

    uint16_t GetKeyChannelCount() const override { return 3; }
    uint32_t GetKeyContent(uint16_t channel) const override;
    bool GetChannelPosed(uint16_t channel) const override;

    void Collapse() override;
    void GuaranteeTimeRange(float start, float end) override;
    NiRefPtr<NiInterpolator> GetSequenceInterpolator(float start, float end) override;

    // The pose is kept as written: its rotation snapped.
    void SaveBinary(NiSceneStream& stream) override;

protected:
    const NiKeyChannel* GetChannel(uint16_t channel) const override;

private:
    NiQuatTransform m_kTransformValue;
    NiTransformDataPtr m_spData;
    uint32_t m_uiLastTransIdx = 0;
    uint32_t m_uiLastRotIdx = 0;
    uint32_t m_uiLastScaleIdx = 0;
};

extern template class NiFieldObject<NiTransformInterpolator, NiKeyBasedInterpolator>;

using NiTransformInterpolatorPtr = NiRefPtr<NiTransformInterpolator>;
