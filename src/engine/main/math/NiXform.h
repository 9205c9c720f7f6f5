#pragma once
// A transform: rotation, translation and uniform scale.

#include "engine/main/math/NiPoint3.h"
#include "engine/main/math/NiRotMatrix.h"

class NiSceneStream;

class NiXform
{
public:
    NiXform() = default;

    // Composition: parent-world x child-local gives child-world.
    NiXform operator*(const NiXform& b) const;
    NiPoint3 operator*(const NiPoint3& p) const { return m_Translate + (m_Rotate * p) * m_fScale; }
    bool operator!=(const NiXform& o) const
    {
        return m_Rotate != o.m_Rotate || m_Translate != o.m_Translate || m_fScale != o.m_fScale;
    }
    void Invert(NiXform& out) const;

    void LoadBinary(NiSceneStream& stream);
    // Snaps the rotation before writing it.
    void SaveBinary(NiSceneStream& stream);

    NiRotMatrix m_Rotate;
    NiPoint3 m_Translate;
    float m_fScale = 1.0f;
};
