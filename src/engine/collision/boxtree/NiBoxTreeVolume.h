#pragma once
// The box of one oriented-box tree node: in model space, and in world space
// under the owning object's transform.

#include "engine/collision/NiOrientedBox.h"

class NiBoxTreeRoot;
class NiXform;

class NiBoxTreeVolume
{
public:
    void UpdateWorld(const NiXform& xform);
    // Unit normal of the world box at a point; a flat box gives its flat
    // axis, whatever side the point lies on.
    NiPoint3 ContactNormal(const NiPoint3& point) const;
    // Slab test of the half-line origin + t direction, t >= 0.
    bool RayHits(const NiPoint3& origin, const NiPoint3& direction) const;

    // Can the world boxes meet within box 0's root's time step, each moving
    // with its root's velocity?
    static bool MovingOverlap(const NiBoxTreeVolume& box0, const NiBoxTreeVolume& box1);
    // Their first contact; boxes that overlap at the start meet at time 0 at
    // the midpoint of their centres.
    static bool FindMovingContact(const NiBoxTreeVolume& box0, const NiBoxTreeVolume& box1,
                                  float& time, NiPoint3& point);

    NiOrientedBox m_kModel;
    NiOrientedBox m_kWorld;
    NiBoxTreeRoot* m_pkOwner = nullptr;
};
