#include "engine/animation/controllers/NiMultiTargetTransformController.h"

#include "engine/animation/controllers/NiTransformController.h"
#include "engine/animation/interp/NiTransformInterpolator.h"
#include "engine/main/object/NiCloneLookup.h"
#include "engine/main/object/NiSameObjects.h"
#include "engine/main/scene/NiAVObject.h"
#include "engine/main/stream/NiSceneStream.h"

#include <algorithm>
#include <cstring>

NI_IMPLEMENT_CLASS(NiMultiTargetTransformController, NiInterpController);
NI_IMPLEMENT_STREAM_CREATE(NiMultiTargetTransformController)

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
    if (low == FLT_MAX && high == -FLT_MAX)
    {
        low = 0.0f;
        high = 0.0f;
    }
    SetKeyTimes(low, high);
}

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

NiObject* NiMultiTargetTransformController::CreateCopy(NiCloneContext& context)
{
    auto* copy = new NiMultiTargetTransformController;
    CopyFieldsTo(copy, context);
    copy->AllocateInterpolators(m_usNumInterps);
    for (uint16_t i = 0; i < m_usNumInterps; ++i)
    {
        copy->m_kBlendInterps[i] =
            static_cast<NiBlendTransformInterpolator*>(m_kBlendInterps[i]->CreateCopy(context));
    }
    return copy;
}

void NiMultiTargetTransformController::FinishCopy(NiCloneContext& context)
{
    NiInterpController::FinishCopy(context);
    auto* copy = NiCopyOf<NiMultiTargetTransformController>(context, this);
    for (uint16_t i = 0; i < m_usNumInterps; ++i)
    {
        m_kBlendInterps[i]->FinishCopy(context);
        // The copy moves the copies of the bones; a bone not copied stays unset.
        NiAVObject* target = m_kTargets[i] ? NiCopyOf<NiAVObject>(context, m_kTargets[i]) : nullptr;
        if (copy && target && i < copy->m_usNumInterps)
        {
            copy->m_kTargets[i] = target;
        }
    }
}

void NiMultiTargetTransformController::LoadBinary(NiSceneStream& stream)
{
    NiInterpController::LoadBinary(stream);
    const uint16_t count = stream.ReadU16();
    // The links are read before anything is allocated for them, so a damaged
    // count costs no more than the file holds.
    std::vector<NiAVObject*> targets;
    for (uint16_t i = 0; i < count && !stream.IsDamaged(); ++i)
    {
        targets.push_back(stream.ReadLinkNowAs<NiAVObject>());
    }
    if (stream.IsDamaged())
    {
        return;
    }
    AllocateInterpolators(count);
    m_kTargets = std::move(targets);
}

void NiMultiTargetTransformController::SaveBinary(NiSceneStream& stream)
{
    NiInterpController::SaveBinary(stream);
    stream.WriteU16(m_usNumInterps);
    for (NiAVObject* target : m_kTargets)
    {
        stream.WriteLinkId(target);
    }
}

bool NiMultiTargetTransformController::IsEqual(const NiObject* other) const
{
    const auto* controller =
        NiDynamicCast<NiMultiTargetTransformController>(const_cast<NiObject*>(other));
    return NiInterpController::IsEqual(other) && controller &&
           controller->m_usNumInterps == m_usNumInterps &&
           std::equal(m_kTargets.begin(), m_kTargets.begin() + m_usNumInterps,
                      controller->m_kTargets.begin(), NiSameObject);
}

void NiMultiTargetTransformController::GetDebugStrings(NiDebugStrings& strings) const
{
    NiInterpController::GetDebugStrings(strings);
    strings.push_back(NiDebugClassHeader("NiMultiTargetTransformController"));
    strings.push_back(NiDebugString("m_usNumInterps", m_usNumInterps));
    for (uint16_t i = 0; i < m_usNumInterps; ++i)
    {
        if (m_kTargets[i])
        {
            strings.push_back(NiDebugString(NiDebugFormat("Target%d", int(i)).c_str(),
                                            static_cast<const void*>(m_kTargets[i])));
        }
    }
}
