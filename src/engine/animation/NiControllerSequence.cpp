#include "engine/animation/NiControllerSequence.h"

#include <cfloat>

NI_IMPLEMENT_CLASS(NiControllerSequence, NiObject);

bool NiControllerSequence::Deactivate(float easeOutTime, bool transition)
{
    if (m_eState == SEQ_INACTIVE)
    {
        return false;
    }
    if (easeOutTime > 0.0f)
    {
        m_eState = transition ? SEQ_BLEND_SOURCE : SEQ_FADING_OUT;
        m_fEaseEnd = easeOutTime;
        m_fEaseStart = -FLT_MAX;
        return true;
    }
    m_eState = SEQ_INACTIVE;
    return true;
}
