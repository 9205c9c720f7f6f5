#pragma once
// One hit of a ray pick: the object hit and, in triangle mode, where and on
// which triangle.

#include "engine/main/math/NiColorA.h"
#include "engine/main/math/NiPoint3.h"
#include "engine/main/math/NiTexCoordPair.h"
#include "engine/main/scene/NiAVObject.h"

#include <cstdint>

class NiRayPickRecord
{
public:
    explicit NiRayPickRecord(NiAVObject* object) : m_spObject(object) {}

    NiAVObjectPtr m_spObject;
    NiPoint3 m_kIntersection;
    float m_fDistance = 0.0f;
    uint16_t m_usTriangleIndex = 0;
    uint16_t m_ausVertexIndex[3] = {0, 0, 0};
    NiTexCoordPair m_kTexture;
    NiPoint3 m_kNormal;
    NiColorA m_kColor{0.0f, 0.0f, 0.0f, 0.0f};
};
