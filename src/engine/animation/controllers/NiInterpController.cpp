#include "engine/animation/controllers/NiInterpController.h"

#include "engine/main/stream/NiFieldObjectMethods.h"

NiInterpController::NiInterpController()
{
    SetManagerControlled(false);
}

// Only files from 10.1.0.104 to 10.1.0.108 store whether a manager drives the
// controller; it is never written, compared or copied.
constexpr auto NiInterpController::Fields()
{
    return std::tuple{
        NiAccessorField(&Self::GetManagerControlled, &Self::SetManagerControlled,
                        "IsManagerControlled")
            .Since(NiSceneStream::GetVersion(10, 1, 0, 104))
            .Until(NiSceneStream::GetVersion(10, 1, 0, 109))
            .Only(NI_FIELD_STREAM | NI_FIELD_DEBUG),
    };
}

NI_IMPLEMENT_ABSTRACT_FIELD_CLASS(NiInterpController, NiTimeController);

void NiInterpController::RecomputeKeyTimeRange()
{
    SetKeyTimes(0.0f, 0.0f);
}
