/*
 * Builds a plane from three points and streams its normal and constant together.
 */
#include "engine/main/math/NiPlaneEq.h"

#include "engine/main/stream/NiSceneStream.h"

// Points running counter-clockwise turn the normal towards the viewer; collinear points leave it
// zero.
NiPlaneEq::NiPlaneEq(const NiPoint3& p0, const NiPoint3& p1, const NiPoint3& p2)
    : m_kNormal((p1 - p0).UnitCross(p2 - p1)), m_fConstant(m_kNormal * p0)
{
}

void NiPlaneEq::LoadBinary(NiSceneStream& stream)
{
    stream.ReadPointAndFloat(m_kNormal, m_fConstant);
}

void NiPlaneEq::SaveBinary(NiSceneStream& stream) const
{
    stream.WritePointAndFloat(m_kNormal, m_fConstant);
}
