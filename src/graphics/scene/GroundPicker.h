#pragma once
// Where a ray, normally the one through the mouse cursor, meets the ground:
// a triangle pick against the ground's scene node, the terrain's default
// height where the mesh is missed, and the plane z = 0 before any ground was
// set.

#include "core/Singleton.h"
#include "engine/main/math/NiPoint3.h"
#include "engine/main/scene/NiNode.h"
#include "engine/main/scene/picking/NiRayPicker.h"

#include <memory>

class GroundPicker
{
public:
    GroundPicker() = default;
    ~GroundPicker() = default;
    GroundPicker(const GroundPicker&) = delete;
    GroundPicker& operator=(const GroundPicker&) = delete;

    // Replaces the pick object by one aimed at the node; always true.
    bool SetGround(NiNodePtr node);
    NiNode* GetGround() const { return m_pkGround; }
    // The intersection point; found tells whether there is one, the point is
    // (0, 0, 0) when there is not. The direction need not be unit length.
    NiPoint3 PickGround(const NiPoint3& origin, const NiPoint3& direction, bool& found);
    // Drops the pick object and the ground (at the graphic system's shutdown).
    void Release();

private:
    std::unique_ptr<NiRayPicker> m_pkPick;
    NiNode* m_pkGround = nullptr;
};

inline GroundPicker& GROUNDPICKER()
{
    return Singleton<GroundPicker>::Instance();
}
