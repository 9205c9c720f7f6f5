/*
 * Builds the 3 x 3 matrix of a texture transform from its parameters, and compares and streams
 * those parameters. The matrix is derived data and is not in the file: loading marks it dirty, and
 * UpdateMatrix has to run before it is used. The constructor does that itself.
 */
#include "engine/main/properties/NiTextureTransform.h"

#include "engine/main/stream/NiSceneStream.h"

#include <cmath>

NiTextureTransform::NiTextureTransform(float translateU, float translateV, float rotation,
                                       float scaleU, float scaleV, float centerU, float centerV,
                                       uint32_t method)
    : m_afTranslate{translateU, translateV},
      m_fRotate(rotation), m_afScale{scaleU, scaleV}, m_afCenter{centerU, centerV},
      m_uiMethod(method)
{
    UpdateMatrix();
}

void NiTextureTransform::UpdateMatrix()
{
    const float c = std::cos(m_fRotate);
    const float s = std::sin(m_fRotate);
    const float tx = m_afTranslate[0];
    const float ty = m_afTranslate[1];
    const float sx = m_afScale[0];
    const float sy = m_afScale[1];
    const float cx = m_afCenter[0];
    const float cy = m_afCenter[1];
    // Scales the point p, adds the translation, then rotates about the centre: centre + R * (S * p
    // + t - centre). With scale 2, centre 0.5 and nothing else, the offset is 0.5 + (0 - 0.5) = 0,
    // so scaling works from the origin.
    if (m_uiMethod == MAYA_DEPRECATED_TRANSFORM)
    {
        m_aafMatrix[0][0] = c * sx;
        m_aafMatrix[0][1] = -s * sy;
        m_aafMatrix[0][2] = cx + c * (tx - cx) - s * (ty - cy);
        m_aafMatrix[1][0] = s * sx;
        m_aafMatrix[1][1] = c * sy;
        m_aafMatrix[1][2] = cy + s * (tx - cx) + c * (ty - cy);
    }
    else if (m_uiMethod == MAX_TRANSFORM)
    {
        // Here the point moves by (-tx, +ty), turns the opposite way and is scaled about the
        // centre. The same scale of 2 gives an offset of 0.5 + 2 * -0.5 = -0.5, so u = 0.5 stays
        // at 0.5.
        const float h = -(tx + cx);
        const float d = ty - cy;
        m_aafMatrix[0][0] = c * sx;
        m_aafMatrix[0][1] = s * sx;
        m_aafMatrix[0][2] = cx + sx * (c * h + s * d);
        m_aafMatrix[1][0] = -s * sy;
        m_aafMatrix[1][1] = c * sy;
        m_aafMatrix[1][2] = cy + sy * (c * d - s * h);
    }
    m_aafMatrix[2][0] = 0.0f;
    m_aafMatrix[2][1] = 0.0f;
    m_aafMatrix[2][2] = 1.0f;
    m_bMatrixDirty = false;
}

bool NiTextureTransform::operator==(const NiTextureTransform& other) const
{
    // Compares floats exactly. The matrix and its dirty flag are left out, as they follow from
    // these values.
    return m_fRotate == other.m_fRotate && m_afTranslate[0] == other.m_afTranslate[0] &&
           m_afTranslate[1] == other.m_afTranslate[1] && m_afScale[0] == other.m_afScale[0] &&
           m_afScale[1] == other.m_afScale[1] && m_uiMethod == other.m_uiMethod &&
           m_afCenter[0] == other.m_afCenter[0] && m_afCenter[1] == other.m_afCenter[1];
}

void NiTextureTransform::LoadBinary(NiSceneStream& stream)
{
    // The file order is not the member order: scale precedes rotation and the centre comes last.
    // SaveBinary has to keep the same sequence.
    m_afTranslate[0] = stream.ReadFloat();
    m_afTranslate[1] = stream.ReadFloat();
    m_afScale[0] = stream.ReadFloat();
    m_afScale[1] = stream.ReadFloat();
    m_fRotate = stream.ReadFloat();
    m_uiMethod = stream.ReadU32();
    m_afCenter[0] = stream.ReadFloat();
    m_afCenter[1] = stream.ReadFloat();
    m_bMatrixDirty = true;
}

void NiTextureTransform::SaveBinary(NiSceneStream& stream) const
{
    stream.WriteFloat(m_afTranslate[0]);
    stream.WriteFloat(m_afTranslate[1]);
    stream.WriteFloat(m_afScale[0]);
    stream.WriteFloat(m_afScale[1]);
    stream.WriteFloat(m_fRotate);
    stream.WriteU32(m_uiMethod);
    stream.WriteFloat(m_afCenter[0]);
    stream.WriteFloat(m_afCenter[1]);
}
