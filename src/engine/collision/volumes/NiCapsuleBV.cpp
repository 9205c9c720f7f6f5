/*
 * Keeps a capsule as centre, axis, extent and radius, and derives from them the segment that the
 * tests read. Loading, copying, construction and moving all end in SetRadius, which rebuilds the
 * segment, so the other three values must be in place before it.
 */
#include "engine/collision/volumes/NiCapsuleBV.h"

#include "engine/collision/volumes/NiShapeBVMethods.h"
#include "engine/main/math/NiXform.h"

constexpr auto NiCapsuleBV::Fields()
{
    using Self = NiCapsuleBV;
    constexpr uint8_t StreamAndCopy = NI_FIELD_STREAM | NI_FIELD_COPY;
    // Two capsules are the same when their shapes are. The radius comes last:
    // setting it rebuilds the shape from all four.
    return std::tuple{
        NiField(&Self::m_kCenter, "center").Only(StreamAndCopy),
        NiField(&Self::m_kAxis, "axis").Only(StreamAndCopy),
        NiField(&Self::m_fExtent, "extent").Only(StreamAndCopy),
        NiAccessorField(&Self::GetRadius, &Self::SetRadius, "radius").Only(StreamAndCopy),
        NiViewField(&Self::GetShape, "shape").Only(NI_FIELD_COMPARE),
    };
}

template class NiShapeBV<NiCapsuleBV, NiBoundingVolume::CAPSULE_BV>;

NiCapsuleBV::NiCapsuleBV(float radius, float extent, const NiPoint3& center, const NiPoint3& axis)
    : m_kCenter(center), m_kAxis(axis), m_fExtent(extent)
{
    SetRadius(radius);
}

void NiCapsuleBV::SetRadius(float radius)
{
    m_kShape.m_fRadius = radius;
    UpdateShape();
}

void NiCapsuleBV::UpdateShape()
{
    // The extent includes the cap: extent 3 and radius 1 give half = 2, a segment from 2 before
    // the centre and 4 long for a unit axis. Equal extent and radius give a segment of no length.
    const float half = m_fExtent - m_kShape.m_fRadius;
    m_kShape.m_kSegment.m_kOrigin = m_kCenter - m_kAxis * half;
    m_kShape.m_kSegment.m_kDirection = m_kAxis * (2.0f * half);
}

void NiCapsuleBV::TakeImage(const NiCapsuleBV& model, const NiXform& xform)
{
    m_kCenter = xform * model.m_kCenter;
    m_kAxis = xform.m_Rotate * model.m_kAxis;
    m_fExtent = xform.m_fScale * model.m_fExtent;
    // Comes last, as it uses the centre, axis and extent just set.
    SetRadius(xform.m_fScale * model.m_kShape.m_fRadius);
}
