#include "engine/animation/interp/NiInterpolator.h"

NI_IMPLEMENT_CLASS(NiInterpolator, NiObject);

bool NiInterpolator::Update(float, NiObjectNET*, NiQuatTransform&)
{
    return false;
}

bool NiInterpolator::Update(float, NiObjectNET*, NiColorA&)
{
    return false;
}

bool NiInterpolator::Update(float, NiObjectNET*, NiPoint3&)
{
    return false;
}

bool NiInterpolator::Update(float, NiObjectNET*, NiRotQuat&)
{
    return false;
}

bool NiInterpolator::Update(float, NiObjectNET*, float&)
{
    return false;
}

bool NiInterpolator::Update(float, NiObjectNET*, bool&)
{
    return false;
}

void NiInterpolator::GetActiveTimeRange(float& begin, float& end) const
{
    begin = 0.0f;
    end = 0.0f;
}

void NiInterpolator::GuaranteeTimeRange(float, float) {}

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
