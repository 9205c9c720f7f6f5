/*
 * Gives the controller a key range covering all finite float times.
 */
#include "engine/renderer/NiD3DController.h"

#include <limits>

NI_IMPLEMENT_CLASS(NiD3DController, NiTimeController);

NiD3DController::NiD3DController()
{
    SetKeyTimes(std::numeric_limits<float>::lowest(), std::numeric_limits<float>::max());
}
