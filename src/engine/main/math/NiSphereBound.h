#pragma once
// A bounding sphere; radius 0 means empty.

#include "engine/main/math/NiPoint3.h"

#include <cstdint>

class NiSceneStream;
class NiXform;

class NiSphereBound
{
public:
    NiSphereBound() = default;
    NiSphereBound(const NiPoint3& center, float radius) : m_kCenter(center), m_fRadius(radius) {}

    bool operator==(const NiSphereBound& o) const
    {
        return m_fRadius == o.m_fRadius && m_kCenter == o.m_kCenter;
    }

    // The middle of the points' box and the farthest point from it.
    void ComputeFromData(int32_t count, const NiPoint3* points);
    // Grows this sphere to enclose the other too.
    void Merge(const NiSphereBound& other);
    void Transform(const NiSphereBound& bound, const NiXform& xform);

    void LoadBinary(NiSceneStream& stream);
    void SaveBinary(NiSceneStream& stream) const;

    NiPoint3 m_kCenter;
    float m_fRadius = 0.0f;
};
