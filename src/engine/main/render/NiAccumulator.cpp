/*
 * Uses the camera pointer as the busy mark: starting claims it, and finishing frees it for the
 * next camera.
 */
#include "engine/main/render/NiAccumulator.h"

NI_IMPLEMENT_CLASS(NiAccumulator, NiObject);

bool NiAccumulator::StartAccumulating(const NiCamera* camera)
{
    if (m_pkCamera)
    {
        return false;
    }
    m_pkCamera = camera;
    return true;
}

void NiAccumulator::FinishAccumulating()
{
    m_pkCamera = nullptr;
}
