#pragma once
// A transform of translation, rotation quaternion and scale; every component
// starts at the lowest float, which marks it as not set.

#include "engine/main/math/NiPoint3.h"
#include "engine/main/math/NiRotQuat.h"

#include <cfloat>

class NiQuatTransform
{
public:
    NiQuatTransform()
        : m_kTranslate(-FLT_MAX, -FLT_MAX, -FLT_MAX),
          m_kRotate(-FLT_MAX, -FLT_MAX, -FLT_MAX, -FLT_MAX)
    {
    }

    NiPoint3 m_kTranslate;
    NiRotQuat m_kRotate;
    float m_fScale = -FLT_MAX;
};
