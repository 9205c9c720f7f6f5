/*
 * Combines, inverts and streams transforms made of a translation, a rotation and a scale, each of
 * which may be invalid. The plain operations treat the three parts separately, while the Hier ones
 * let rotation and scale act on the translation, as between parent and child. Both kinds test
 * validity part by part, and a part that is not computed keeps its default-constructed value.
 */
#include "engine/main/math/NiQuatTransform.h"

#include "engine/main/math/MathHelpers.h"
#include "engine/main/math/NiRotMatrix.h"
#include "engine/main/object/NiDebugText.h"
#include "engine/main/stream/NiSceneStream.h"

#include <cmath>

namespace {
// Normalising each product stops rounding errors from growing along a chain and keeps the unit
// length that Rotated needs.
NiRotQuat UnitProduct(const NiRotQuat& a, const NiRotQuat& b)
{
    NiRotQuat product = a * b;
    product.Normalize();
    return product;
}

// Goes through a matrix, whose formula holds only for a unit quaternion.
NiPoint3 Rotated(const NiRotQuat& rotation, const NiPoint3& point)
{
    const float q[4] = {rotation.m_fW, rotation.m_fX, rotation.m_fY, rotation.m_fZ};
    NiRotMatrix matrix;
    QuaternionToRotationMatrix(q, matrix);
    return matrix * point;
}
} // namespace

// Translations simply add here, untouched by rotation or scale; HierApply is the form for nested
// frames.
NiQuatTransform NiQuatTransform::operator*(const NiQuatTransform& other) const
{
    NiQuatTransform result;
    if (IsTranslateValid() && other.IsTranslateValid())
    {
        result.m_kTranslate = m_kTranslate + other.m_kTranslate;
    }
    if (IsRotateValid() && other.IsRotateValid())
    {
        result.m_kRotate = UnitProduct(m_kRotate, other.m_kRotate);
    }
    if (IsScaleValid() && other.IsScaleValid())
    {
        result.m_fScale = m_fScale * other.m_fScale;
    }
    return result;
}

NiQuatTransform NiQuatTransform::HierApply(const NiQuatTransform& other) const
{
    NiQuatTransform result;
    const bool scales = IsScaleValid() && other.IsScaleValid();
    const bool rotations = IsRotateValid() && other.IsRotateValid();
    if (scales)
    {
        result.m_fScale = m_fScale * other.m_fScale;
    }
    if (rotations)
    {
        result.m_kRotate = UnitProduct(m_kRotate, other.m_kRotate);
    }
    if (IsTranslateValid() && other.IsTranslateValid())
    {
        // The offset is turned only when both rotations are valid; otherwise it is used as it
        // stands.
        const NiPoint3 child =
            rotations ? Rotated(m_kRotate, other.m_kTranslate) : other.m_kTranslate;
        result.m_kTranslate = m_kTranslate + child * (scales ? result.m_fScale : 1.0f);
    }
    return result;
}

// Inverts each part alone: translation (4, 0, 0) with scale 2 becomes (-4, 0, 0) with scale 0.5.
// The scale must not be 0.
NiQuatTransform NiQuatTransform::Invert() const
{
    NiQuatTransform result;
    if (IsScaleValid())
    {
        result.m_fScale = 1.0f / m_fScale;
    }
    if (IsRotateValid())
    {
        // The conjugate is the inverse only while the quaternion has unit length.
        result.m_kRotate = m_kRotate.Conjugate();
    }
    if (IsTranslateValid())
    {
        result.m_kTranslate = -m_kTranslate;
    }
    return result;
}

// Undoes p' = T + s R p, whose inverse translation is -T turned back by R and divided by s.
// Translation (4, 0, 0) with scale 2 and no turn gives (-2, 0, 0). Invert runs first because its
// rotation and scale are used here.
NiQuatTransform NiQuatTransform::HierInvert() const
{
    NiQuatTransform result = Invert();
    if (IsTranslateValid())
    {
        const NiPoint3 back =
            IsRotateValid() ? Rotated(result.m_kRotate, -m_kTranslate) : -m_kTranslate;
        result.m_kTranslate = back * (IsScaleValid() ? result.m_fScale : 1.0f);
    }
    return result;
}

// Compares stored numbers exactly, so a quaternion and its negation differ although they describe
// the same rotation.
bool NiQuatTransform::operator==(const NiQuatTransform& other) const
{
    return m_kTranslate == other.m_kTranslate && m_kRotate.m_fW == other.m_kRotate.m_fW &&
           m_kRotate.m_fX == other.m_kRotate.m_fX && m_kRotate.m_fY == other.m_kRotate.m_fY &&
           m_kRotate.m_fZ == other.m_kRotate.m_fZ && m_fScale == other.m_fScale;
}

void NiQuatTransform::LoadBinary(NiSceneStream& stream)
{
    m_kTranslate.LoadBinary(stream);
    m_kRotate.LoadBinary(stream);
    m_fScale = stream.ReadFloat();
    // Older streams carry three validity flags after the values, in the order translation,
    // rotation, scale. Each must be read even when true, or later reads would start at the wrong
    // place.
    if (stream.GetFileVersion() < NiSceneStream::GetVersion(10, 1, 0, 110))
    {
        if (!stream.ReadBool())
        {
            MakeTranslateInvalid();
        }
        if (!stream.ReadBool())
        {
            MakeRotateInvalid();
        }
        if (!stream.ReadBool())
        {
            MakeScaleInvalid();
        }
    }
}

void NiQuatTransform::SaveBinary(NiSceneStream& stream)
{
    m_kTranslate.SaveBinary(stream);
    m_kRotate.SaveBinary(stream);
    stream.WriteFloat(m_fScale);
}

void NiQuatTransform::AddDebugStrings(std::vector<std::string>& strings) const
{
    strings.push_back(NiDebugClassHeader("NiQuatTransform"));
    strings.push_back(NiDebugString("m_kTranslate", m_kTranslate));
    strings.push_back(NiDebugString("m_kRotate", m_kRotate));
    strings.push_back(NiDebugString("m_fScale", m_fScale));
}
