/*
 * Stores a plane so that, with a unit normal, normal . p - constant is the signed distance of p.
 * The constructors keep the normal's length as given.
 */
#pragma once
// A plane: the points p with normal . p = constant.

#include "engine/main/math/NiPoint3.h"

class NiSceneStream;

class NiPlaneEq
{
public:
    NiPlaneEq() = default;
    NiPlaneEq(const NiPoint3& normal, float constant) : m_kNormal(normal), m_fConstant(constant) {}
    NiPlaneEq(const NiPoint3& normal, const NiPoint3& point)
        : m_kNormal(normal), m_fConstant(normal * point)
    {
    }
    NiPlaneEq(const NiPoint3& p0, const NiPoint3& p1, const NiPoint3& p2);

    void LoadBinary(NiSceneStream& stream);
    void SaveBinary(NiSceneStream& stream) const;

    // Must stay declared before m_fConstant, whose initialisers read it.
    NiPoint3 m_kNormal;
    float m_fConstant = 0.0f;
};
