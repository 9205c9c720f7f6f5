/*
 * Drives many scene objects from parallel slots, each with a target, a blend interpolator and a
 * scale factor. AllocateInterpolators makes the slots and has to run before AddTarget can fill
 * them; a slot can then be found by its target's name and its blend interpolator fetched. Update
 * samples the blends in slot order and passes the results to
 * NiTransformController::WriteTransform. Index checks compare with m_usNumInterps alone, so the
 * three vectors must keep that length.
 */
#include "engine/animation/controllers/NiMultiTargetTransformController.h"

#include "engine/animation/controllers/NiTargetSlotsField.h"
#include "engine/animation/controllers/NiTransformController.h"
#include "engine/animation/interp/NiTransformInterpolator.h"
#include "engine/main/scene/NiAVObject.h"
#include "engine/main/stream/NiFieldObjectMethods.h"

#include <algorithm>
#include <cstring>

// The return type is deduced, so this definition has to stand above the code that uses it.
constexpr auto NiMultiTargetTransformController::Fields()
{
    return std::tuple{NiTargetSlotsField<NiMultiTargetTransformController>()};
}

// A second call discards the earlier blends, targets and factors.
void NiMultiTargetTransformController::AllocateInterpolators(uint16_t count)
{
    m_usNumInterps = count;
    m_kBlendInterps.clear();
    for (uint16_t i = 0; i < count; ++i)
    {
        m_kBlendInterps.push_back(new NiBlendTransformInterpolator);
    }
    m_kTargets.assign(count, nullptr);
    m_kScaleFactors.assign(count, 1.0f);
}

// Gaps are filled first: with slots 0 and 2 taken, the target goes to slot 1. A null target leaves
// the slot empty, so the next call returns the same index.
uint16_t NiMultiTargetTransformController::AddTarget(NiAVObject* target)
{
    for (uint16_t i = 0; i < m_usNumInterps; ++i)
    {
        if (!m_kTargets[i])
        {
            m_kTargets[i] = target;
            return i;
        }
    }
    return InvalidIndex;
}

NiAVObject* NiMultiTargetTransformController::GetTarget(uint16_t index) const
{
    return index < m_usNumInterps ? m_kTargets[index] : nullptr;
}

// Only stores the factor; a later Update applies it, and only when the value written has a valid
// scale.
void NiMultiTargetTransformController::SetScaleFactor(uint16_t index, float factor)
{
    if (index < m_usNumInterps)
    {
        m_kScaleFactors[index] = factor;
    }
}

float NiMultiTargetTransformController::GetScaleFactor(uint16_t index) const
{
    return index < m_usNumInterps ? m_kScaleFactors[index] : 1.0f;
}

void NiMultiTargetTransformController::Update(float time)
{
    // One value for all bones: a part a later interpolator leaves alone
    // keeps what an earlier one wrote.
    NiQuatTransform value;
    for (uint16_t i = 0; i < m_usNumInterps; ++i)
    {
        NiAVObject* target = m_kTargets[i];
        // The tests run left to right, so the blend of a skipped bone is not sampled.
        if (target && target->GetSelectiveUpdate() &&
            m_kBlendInterps[i]->Update(time, target, value))
        {
            NiTransformController::WriteTransform(*target, value, m_kScaleFactors[i]);
        }
    }
}

const char* NiMultiTargetTransformController::GetInterpolatorID(uint16_t index)
{
    NiAVObject* target = GetTarget(index);
    return target ? target->GetName() : nullptr;
}

// When two targets share a name the lower slot wins; empty slots are passed over.
uint16_t NiMultiTargetTransformController::GetInterpolatorIndex(const char* id) const
{
    if (!id)
    {
        return InvalidIndex;
    }
    for (uint16_t i = 0; i < m_usNumInterps; ++i)
    {
        const char* name = m_kTargets[i] ? m_kTargets[i]->GetName() : nullptr;
        if (name && std::strcmp(name, id) == 0)
        {
            return i;
        }
    }
    return InvalidIndex;
}

NiInterpolator* NiMultiTargetTransformController::GetInterpolator(uint16_t index) const
{
    return index < m_usNumInterps ? m_kBlendInterps[index].Get() : nullptr;
}

void NiMultiTargetTransformController::RecomputeKeyTimeRange()
{
    // Starts inverted so that the first blend replaces both ends: ranges 0.5 to 2 and 1 to 3 give
    // 0.5 to 3.
    float low = FLT_MAX;
    float high = -FLT_MAX;
    for (const NiBlendTransformInterpolatorPtr& blend : m_kBlendInterps)
    {
        float begin = 0.0f;
        float end = 0.0f;
        blend->GetActiveTimeRange(begin, end);
        low = std::min(low, begin);
        high = std::max(high, end);
    }
    // With no slots the loop never runs, and the inverted start values must not reach SetKeyTimes.
    if (low == FLT_MAX && high == -FLT_MAX)
    {
        low = 0.0f;
        high = 0.0f;
    }
    SetKeyTimes(low, high);
}

// For an empty slot or an index out of range GetTarget gives null, and LocalTransformOf answers
// that with a default transform.
NiInterpolator* NiMultiTargetTransformController::CreatePoseInterpolator(uint16_t index)
{
    return new NiTransformInterpolator(NiTransformController::LocalTransformOf(GetTarget(index)));
}

NiBlendInterpolator* NiMultiTargetTransformController::CreateBlendInterpolator(uint16_t index, bool,
                                                                               bool, float, uint8_t)
{
    return index < m_usNumInterps ? m_kBlendInterps[index].Get() : nullptr;
}

void NiMultiTargetTransformController::GuaranteeTimeRange(float start, float end)
{
    for (const NiBlendTransformInterpolatorPtr& blend : m_kBlendInterps)
    {
        blend->GuaranteeTimeRange(start, end);
    }
}

bool NiMultiTargetTransformController::InterpolatorIsCorrectType(NiInterpolator* interpolator,
                                                                 uint16_t) const
{
    return interpolator && interpolator->IsTransformValueSupported();
}

NI_IMPLEMENT_FIELD_CLASS(NiMultiTargetTransformController,
                         NiAVObjectTransformer<NiInterpController>);
