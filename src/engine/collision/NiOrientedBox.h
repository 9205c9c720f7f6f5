#pragma once
// A box with a centre, three unit axes and three half-extents.

#include "engine/collision/NiParallelepiped3.h"
#include "engine/main/math/NiPoint3.h"

#include <cstdint>

class NiSceneStream;

class NiOrientedBox
{
public:
    NiOrientedBox() = default;
    NiOrientedBox(const float extents[3], const NiPoint3& center, const NiPoint3 axes[3]);

    // Fits the box to a point set (count at least 1): axis-aligned with a
    // 0.1 floor when the points are flat along x, y or z, else along the
    // principal axes of their covariance.
    void Fit(uint16_t count, const NiPoint3* points);
    bool operator==(const NiOrientedBox& o) const;
    // The unit eigenvectors of a symmetric matrix, right-handed, in the
    // engine eigen-solver's order.
    static void PrincipalAxes(const float (&matrix)[3][3], NiPoint3 (&axes)[3]);

    void LoadBinary(NiSceneStream& stream);
    void SaveBinary(NiSceneStream& stream) const;

    // The box as corner and edges, for the distance routines.
    NiParallelepiped3 AsParallelepiped() const;
    // The reach of the box along a direction: sum of extent i |axis i . L|.
    float ProjectedRadius(const NiPoint3& direction) const;

    NiPoint3 m_kCenter;
    NiPoint3 m_akAxis[3] = {NiPoint3(1, 0, 0), NiPoint3(0, 1, 0), NiPoint3(0, 0, 1)};
    float m_afExtent[3] = {1.0f, 1.0f, 1.0f};
};
