/*
 * Filters what the back-to-front base queues. Geometry that is refused here gets false, which
 * leaves the drawing to the caller; accepted geometry is sorted and drawn by the base, using the
 * depth computed here.
 */
#include "engine/main/render/NiAlphaAccumulator.h"

#include "engine/main/geometry/NiGeometry.h"
#include "engine/main/properties/NiAlphaProperty.h"

NI_IMPLEMENT_CLASS(NiAlphaAccumulator, NiBackToFrontAccumulator);
NI_IMPLEMENT_STREAM_CREATE(NiAlphaAccumulator);

bool NiAlphaAccumulator::RegisterObject(NiGeometry* geometry)
{
    NiPropertySet* state = geometry ? geometry->GetPropertyState() : nullptr;
    auto* alpha =
        state ? static_cast<NiAlphaProperty*>(state->GetProperty(NiProperty::ALPHA)) : nullptr;
    // Geometry without a property state or alpha property counts as opaque. The no-sorter hint
    // matters only while m_bObserveNoSortHint is on.
    if (!alpha || !alpha->GetAlphaBlending() || (m_bObserveNoSortHint && alpha->GetNoSorter()))
    {
        return false;
    }
    return NiBackToFrontAccumulator::RegisterObject(geometry);
}

float NiAlphaAccumulator::GetDepth(const NiGeometry& geometry) const
{
    const float depth = NiBackToFrontAccumulator::GetDepth(geometry);
    // A centre at depth 50 with radius 10 sorts as 40, the nearest point of its bound.
    return m_bSortByClosestPoint ? depth - geometry.GetWorldBound().m_fRadius : depth;
}

NiObject* NiAlphaAccumulator::CreateCopy(NiCloneContext& context)
{
    auto* copy = new NiAlphaAccumulator;
    // Only the two settings are copied below; queued geometry and the active camera stay with the
    // source.
    NiObject::CopyFieldsTo(copy, context);
    copy->m_bObserveNoSortHint = m_bObserveNoSortHint;
    copy->m_bSortByClosestPoint = m_bSortByClosestPoint;
    return copy;
}
