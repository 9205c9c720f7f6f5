#pragma once
// A transform of translation, rotation quaternion and scale; every component
// starts at the lowest float, which marks it as not set. Each part is valid
// or not on its own, judged by one field: the translation's x, the
// rotation's x and the scale.

#include "engine/main/math/NiPoint3.h"
#include "engine/main/math/NiRotQuat.h"

#include <cfloat>
#include <string>
#include <vector>

class NiSceneStream;

class NiQuatTransform
{
public:
    static constexpr float Invalid = -FLT_MAX;

    NiQuatTransform()
        : m_kTranslate(-FLT_MAX, -FLT_MAX, -FLT_MAX),
          m_kRotate(-FLT_MAX, -FLT_MAX, -FLT_MAX, -FLT_MAX)
    {
    }

    bool IsTranslateValid() const { return m_kTranslate.x != Invalid; }
    bool IsRotateValid() const { return m_kRotate.m_fX != Invalid; }
    bool IsScaleValid() const { return m_fScale != Invalid; }
    // Invalid as a whole: no part is valid.
    bool IsInvalid() const { return !IsTranslateValid() && !IsRotateValid() && !IsScaleValid(); }
    // Each marks one field only; the other components keep their values.
    void MakeTranslateInvalid() { m_kTranslate.x = Invalid; }
    void MakeRotateInvalid() { m_kRotate.m_fX = Invalid; }
    void MakeScaleInvalid() { m_fScale = Invalid; }
    void MakeInvalid()
    {
        MakeTranslateInvalid();
        MakeRotateInvalid();
        MakeScaleInvalid();
    }
    void SetTranslate(const NiPoint3& translate) { m_kTranslate = translate; }
    void SetRotate(const NiRotQuat& rotate) { m_kRotate = rotate; }
    void SetScale(float scale) { m_fScale = scale; }

    // Part by part; a part is invalid when it is invalid on either side.
    NiQuatTransform operator*(const NiQuatTransform& other) const;
    // other placed under this transform.
    NiQuatTransform HierApply(const NiQuatTransform& other) const;
    NiQuatTransform Invert() const;
    // The transform that HierApply undoes this one with.
    NiQuatTransform HierInvert() const;
    bool operator==(const NiQuatTransform& other) const;
    bool operator!=(const NiQuatTransform& other) const { return !(*this == other); }

    // Streams before 10.1.0.110 add a validity byte per part.
    void LoadBinary(NiSceneStream& stream);
    void SaveBinary(NiSceneStream& stream);
    void AddDebugStrings(std::vector<std::string>& strings) const;

    NiPoint3 m_kTranslate;
    NiRotQuat m_kRotate;
    float m_fScale = -FLT_MAX;
};
