#include "engine/animation/controllers/NiSingleInterpController.h"

#include "engine/main/stream/NiFieldObjectMethods.h"

// The interpolator is the controller's own; files before 10.1.0.104 link key
// data instead, read by each class where its layout has it.
constexpr auto NiSingleInterpController::Fields()
{
    return std::tuple{
        NiOwnedObjectField(&Self::m_spInterpolator).Since(NiSceneStream::GetVersion(10, 1, 0, 104)),
    };
}

NI_IMPLEMENT_ABSTRACT_FIELD_CLASS(NiSingleInterpController, NiInterpController);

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
