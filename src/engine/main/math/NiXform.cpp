/*
 * Composes, inverts and streams transforms that scale, rotate and then translate.
 */
#include "engine/main/math/NiXform.h"

#include "engine/main/stream/NiSceneStream.h"

NiXform NiXform::operator*(const NiXform& b) const
{
    NiXform result;
    result.m_Rotate = m_Rotate * b.m_Rotate;
    // b acts first, so its translation is turned and scaled by this transform.
    result.m_Translate = m_Translate + (m_Rotate * b.m_Translate) * m_fScale;
    result.m_fScale = m_fScale * b.m_fScale;
    return result;
}

void NiXform::Invert(NiXform& out) const
{
    // Needs a pure rotation and a non-zero scale. m_Translate is read before it is written, so out
    // may be this object.
    const NiRotMatrix transposed = m_Rotate.Transpose();
    const float inverseScale = 1.0f / m_fScale;
    out.m_Rotate = transposed;
    out.m_fScale = inverseScale;
    out.m_Translate = (transposed * -m_Translate) * inverseScale;
}

void NiXform::LoadBinary(NiSceneStream& stream)
{
    m_Rotate.LoadBinary(stream);
    m_Translate.LoadBinary(stream);
    m_fScale = stream.ReadFloat();
}

void NiXform::SaveBinary(NiSceneStream& stream)
{
    m_Rotate.SaveBinary(stream);
    m_Translate.SaveBinary(stream);
    stream.WriteFloat(m_fScale);
}
