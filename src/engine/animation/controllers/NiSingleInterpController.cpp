#include "engine/animation/controllers/NiSingleInterpController.h"

#include "engine/main/object/NiCloneContext.h"

NI_IMPLEMENT_CLASS(NiSingleInterpController, NiInterpController);

void NiSingleInterpController::RecomputeKeyTimeRange()
{
    float begin = 0.0f;
    float end = 0.0f;
    if (m_spInterpolator)
    {
        m_spInterpolator->GetActiveTimeRange(begin, end);
    }
    SetKeyTimes(begin, end);
}

void NiSingleInterpController::GuaranteeTimeRange(float start, float end)
{
    if (m_spInterpolator)
    {
        m_spInterpolator->GuaranteeTimeRange(start, end);
    }
}

bool NiSingleInterpController::TargetIsRequiredType() const
{
    return InterpTargetIsCorrectType(m_pkTarget);
}

void NiSingleInterpController::LoadBinary(NiSceneStream& stream)
{
    NiInterpController::LoadBinary(stream);
    if (!HasOldDataLink(stream))
    {
        m_spInterpolator = stream.ReadLinkNowAs<NiInterpolator>();
    }
}

bool NiSingleInterpController::RegisterForStream(NiSceneStream& stream)
{
    if (!NiInterpController::RegisterForStream(stream))
    {
        return false;
    }
    if (m_spInterpolator)
    {
        m_spInterpolator->RegisterForStream(stream);
    }
    return true;
}

void NiSingleInterpController::SaveBinary(NiSceneStream& stream)
{
    NiInterpController::SaveBinary(stream);
    stream.WriteLinkId(m_spInterpolator);
}

bool NiSingleInterpController::IsEqual(const NiObject* other) const
{
    const auto* controller = NiDynamicCast<NiSingleInterpController>(const_cast<NiObject*>(other));
    if (!NiInterpController::IsEqual(other) || !controller ||
        !m_spInterpolator != !controller->m_spInterpolator)
    {
        return false;
    }
    return !m_spInterpolator || m_spInterpolator->IsEqual(controller->m_spInterpolator);
}

void NiSingleInterpController::GetDebugStrings(NiDebugStrings& strings) const
{
    NiInterpController::GetDebugStrings(strings);
    strings.push_back(NiDebugClassHeader("NiSingleInterpController"));
    if (m_spInterpolator)
    {
        m_spInterpolator->GetDebugStrings(strings);
    }
}

void NiSingleInterpController::CopyFieldsTo(NiSingleInterpController* destination,
                                            NiCloneContext& context) const
{
    NiTimeController::CopyFieldsTo(destination, context);
    if (m_spInterpolator)
    {
        destination->m_spInterpolator =
            static_cast<NiInterpolator*>(m_spInterpolator->CreateCopy(context));
    }
}

void NiSingleInterpController::FinishCopy(NiCloneContext& context)
{
    NiInterpController::FinishCopy(context);
    if (m_spInterpolator)
    {
        m_spInterpolator->FinishCopy(context);
    }
}
