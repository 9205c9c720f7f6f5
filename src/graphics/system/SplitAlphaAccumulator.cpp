/*
 * Routes each blended geometry to one of two alpha accumulators by comparing a height with the
 * split height, once accumulation has been started on both.
 */
#include "graphics/system/SplitAlphaAccumulator.h"

#include "engine/main/geometry/NiGeometry.h"
#include "engine/main/scene/NiNode.h"

SplitAlphaAccumulator::SplitAlphaAccumulator()
    : m_aspHalves{new NiAlphaAccumulator, new NiAlphaAccumulator}
{
}

SplitAlphaAccumulator::~SplitAlphaAccumulator() = default;

bool SplitAlphaAccumulator::StartAccumulating(const NiCamera* camera)
{
    // Both halves start before the results are combined, so a failure in one cannot short-circuit
    // the other.
    const bool above = m_aspHalves[ABOVE]->StartAccumulating(camera);
    const bool below = m_aspHalves[BELOW]->StartAccumulating(camera);
    return NiAccumulator::StartAccumulating(camera) && above && below;
}

bool SplitAlphaAccumulator::RegisterObject(NiGeometry* geometry)
{
    if (!m_bSplitOn || !geometry)
    {
        return false;
    }
    const NiNode* parent = geometry->GetParent();
    // Without a parent the geometry's own translation serves as its height. A height equal to the
    // split goes to the above half.
    const float height = parent ? parent->GetWorldTranslate().z : geometry->GetTranslate().z;
    const Half half = height >= m_fSplitHeight ? ABOVE : BELOW;
    if (!m_abAccepting[half])
    {
        return false;
    }
    return m_aspHalves[half]->RegisterObject(geometry);
}

void SplitAlphaAccumulator::DiscardHalf(Half half)
{
    m_aspHalves[half]->DiscardItems();
}
