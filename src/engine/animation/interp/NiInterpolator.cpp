/*
 * Gives the defaults for an interpolator without keys or dependencies: an empty span, nothing to
 * cut and nothing to resolve.
 */
#include "engine/animation/interp/NiInterpolator.h"

NI_IMPLEMENT_CLASS(NiInterpolator, NiObject);

void NiInterpolator::GetActiveTimeRange(float& begin, float& end) const
{
    begin = 0.0f;
    end = 0.0f;
}

void NiInterpolator::GuaranteeTimeRange(float, float) {}

// The range is ignored here, so classes with keys must cut them on the copy. SetUpDependencies
// runs on the copy, which leaves this object's own links alone.
NiRefPtr<NiInterpolator> NiInterpolator::GetSequenceInterpolator(float, float)
{
    NiRefPtr<NiInterpolator> copy = static_cast<NiInterpolator*>(Clone());
    copy->SetUpDependencies();
    return copy;
}

bool NiInterpolator::ResolveDependencies(NiAVObjectPalette*)
{
    return true;
}
