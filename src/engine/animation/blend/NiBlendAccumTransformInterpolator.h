#pragma once
// A transform blend that accumulates the motion of an actor's root: its
// output is the accumulated transform, which keeps the distance travelled
// when a looping sequence wraps or one sequence takes over from another.

#include "engine/animation/blend/NiBlendInterpolator.h"
#include "engine/main/math/NiRotMatrix.h"

#include <vector>

class NiBlendAccumTransformInterpolator : public NiBlendInterpolator
{
    NI_DECLARE_CLASS;
    NI_DECLARE_STREAM_CREATE;

public:
    // What one entry contributed at its last update.
    struct AccumRecord
    {
        float m_fLastTime = -FLT_MAX;
        NiQuatTransform m_kCurrent;
        NiQuatTransform m_kDelta;
        // Turns the entry's own motion into the accumulated frame.
        NiRotMatrix m_kFrameRotation = NiRotMatrix::IDENTITY;
    };

    NiBlendAccumTransformInterpolator() = default;
    NiBlendAccumTransformInterpolator(bool managerControlled, float weightThreshold,
                                      uint8_t arraySize);

    using NiInterpolator::Update;
    bool Update(float time, NiObjectNET* target, NiQuatTransform& value) override;
    bool IsTransformValueSupported() const override { return true; }
    bool InterpolatorIsCorrectType(NiInterpolator* interpolator) const override;

    uint8_t AddEntry(NiInterpolator* interpolator, float weight, int8_t priority,
                     float easeFactor) override;
    NiInterpolatorPtr RemoveEntry(uint8_t index) override;
    bool ReallocArrays() override;
    // False while nothing has been accumulated.
    virtual bool GetAccumulatedTransform(NiQuatTransform& transform) const;

    NiObject* CreateCopy(NiCloneContext& context) override;
    void LoadBinary(NiSceneStream& stream) override;
    void SaveBinary(NiSceneStream& stream) override;
    bool IsEqual(const NiObject* other) const override;
    void GetDebugStrings(NiDebugStrings& strings) const override;

private:
    bool UpdateSingle(float time, NiObjectNET* target, NiQuatTransform& value);
    void UpdateSingleRecord(float time, NiObjectNET* target);
    void UpdateRecord(BlendEntry& entry, AccumRecord& record, float time, NiObjectNET* target);
    bool BlendDeltas(float time, NiQuatTransform& value);
    // Adds a lone entry's current value to the accumulated transform.
    void FoldIn(const AccumRecord& record);
    void ResetRecord(uint8_t index);

    NiQuatTransform m_kAccumulatedTransform;
    std::vector<AccumRecord> m_kAccumRecords;
    bool m_bReset = false;
};

using NiBlendAccumTransformInterpolatorPtr = NiRefPtr<NiBlendAccumTransformInterpolator>;
