#pragma once
// A transform that moves its object along a curve of position keys. Float
// keys map time to a percentage of the curve, so the speed along the path
// is animated apart from its shape. Optionally the object turns to follow
// the curve, banks into curves, moves at constant speed along the arc and
// blends its curve frame with the neighbouring segment near segment ends.

#include "engine/animation/data/NiFloatData.h"
#include "engine/animation/data/NiPosData.h"
#include "engine/animation/interp/NiKeyBasedInterpolator.h"
#include "engine/main/math/NiRotMatrix.h"
#include "engine/main/stream/NiFieldObject.h"

#include <vector>

class NiPathInterpolator : public NiFieldObject<NiPathInterpolator, NiKeyBasedInterpolator>
{
    NI_DECLARE_FIELD_CLASS;

public:
    enum Flag : uint16_t
    {
        LENGTH_DIRTY = 0x01,
        OPEN_CURVE = 0x02,
        CURVE_FRAME = 0x04,
        BANK = 0x08,
        CONSTANT_VELOCITY = 0x10,
        FOLLOW = 0x20,
        FLIP = 0x40
    };
    enum : uint16_t
    {
        PATH_CHANNEL,
        PERCENTAGE_CHANNEL
    };

    // A place on the curve: between keys m_uiFirst and m_uiSecond at
    // parameter m_fParameter.
    struct Location
    {
        uint32_t m_uiFirst = 0;
        uint32_t m_uiSecond = 0;
        float m_fParameter = 0.0f;
    };

    NiPathInterpolator() = default;
    NiPathInterpolator(NiPosData* path, NiFloatData* percentage);

    using NiInterpolator::Update;
    // False, with the output untouched, without percentage keys or with
    // fewer than two path keys.
    bool Update(float time, NiObjectNET* target, NiQuatTransform& value) override;
    bool IsTransformValueSupported() const override { return true; }

    uint16_t GetFlags() const { return m_usFlags; }
    void SetFlags(uint16_t flags) { m_usFlags = flags; }
    void SetFlag(Flag flag, bool on) { m_usFlags = on ? (m_usFlags | flag) : (m_usFlags & ~flag); }
    bool GetFlag(Flag flag) const { return (m_usFlags & flag) != 0; }
    void SetBankDirection(int32_t direction) { m_iBankDir = direction; }
    void SetMaxBankAngle(float angle) { m_fMaxBankAngle = angle; }
    void SetSmoothing(float smoothing) { m_fSmoothing = smoothing; }
    void SetFollowAxis(uint16_t axis) { m_usFollowAxis = axis; }
    int32_t GetBankDirection() const { return m_iBankDir; }
    float GetMaxBankAngle() const { return m_fMaxBankAngle; }
    float GetSmoothing() const { return m_fSmoothing; }
    uint16_t GetFollowAxis() const { return m_usFollowAxis; }
    float GetMaxCurvature() const { return m_fMaxCurvature; }
    NiPosData* GetPathData() const { return m_spPathData; }
    NiFloatData* GetPercentageData() const { return m_spPctData; }
    // Sets the path and recomputes what depends on it: the length table
    // (with constant velocity) and the maximum curvature.
    void SetPathData(NiPosData* path);
    void SetPercentageData(NiFloatData* percentage);

    // The flags, the settings and the links to the path and percentage
    // data, as the path controller keeps them in its own block: older
    // controllers keep their flags elsewhere, and copies share the data
    // (see NiPathFields.h).
    static constexpr auto ControllerFields();
    // The flags and settings, without the data and what follows from it.
    void CopySettingsTo(NiPathInterpolator& copy) const;

    Location GetLoc(float percentage);
    Location GetPercentLoc(float percentage);
    float SegmentLength(uint32_t first, uint32_t second, float parameter) const;
    float ComputeTotalLength();
    void RefreshTotalLength();
    NiRotMatrix ComputeFollowRotation(const Location& location) const;
    NiPoint3 InterpolatePosition(const Location& location) const;

    uint16_t GetKeyChannelCount() const override { return 2; }
    uint32_t GetKeyContent(uint16_t channel) const override;
    bool GetChannelPosed(uint16_t) const override { return false; }
    void GetActiveTimeRange(float& begin, float& end) const override;
    void GuaranteeTimeRange(float start, float end) override;
    NiRefPtr<NiInterpolator> GetSequenceInterpolator(float start, float end) override;

protected:
    const NiKeyChannel* GetChannel(uint16_t channel) const override;

private:
    static constexpr auto SettingFields();
    template <bool Shared> static constexpr auto DataField();

    // The flags that files keep; the others are working state.
    uint16_t GetStoredFlags() const;
    uint32_t GetPathKeyCount() const { return m_spPathData ? m_spPathData->GetNumKeys() : 0; }
    const NiAnimationKey* PathKey(uint32_t index) const;
    NiPoint3 Derivative(uint32_t first, uint32_t second, float parameter) const;
    void UpdateMaxCurvature();

    uint16_t m_usFlags = LENGTH_DIRTY | OPEN_CURVE;
    uint32_t m_uiLastPathIdx = 0;
    uint32_t m_uiLastPctIdx = 0;
    NiPosDataPtr m_spPathData;
    NiFloatDataPtr m_spPctData;
    std::vector<float> m_afPartialLength;
    float m_fTotalLength = -1.0f;
    float m_fMaxBankAngle = 0.0f;
    float m_fSmoothing = 0.0f;
    uint16_t m_usFollowAxis = 0;
    float m_fMaxCurvature = 0.0f;
    int32_t m_iBankDir = 1;
    NiRotQuat m_kRotation{-FLT_MAX, -FLT_MAX, -FLT_MAX, -FLT_MAX};
    NiPoint3 m_kPosition{-FLT_MAX, -FLT_MAX, -FLT_MAX};
};

extern template class NiFieldObject<NiPathInterpolator, NiKeyBasedInterpolator>;

using NiPathInterpolatorPtr = NiRefPtr<NiPathInterpolator>;
