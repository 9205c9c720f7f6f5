/*
 * Clamps each part of a point on its own, so (1.5, 0.5, -1) becomes the colour (1, 0.5, 0).
 */
#include "engine/animation/controllers/NiPoint3InterpController.h"

#include <algorithm>

NI_IMPLEMENT_CLASS(NiPoint3InterpController, NiSingleInterpController);

NiColor NiPoint3InterpController::ClampedColor(const NiPoint3& value)
{
    return NiColor(std::clamp(value.x, 0.0f, 1.0f), std::clamp(value.y, 0.0f, 1.0f),
                   std::clamp(value.z, 0.0f, 1.0f));
}
