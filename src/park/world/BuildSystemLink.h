#pragma once
// What park objects need of build mode: the object the build tool holds, the
// links of jambs, fences and rails, and the layout of fence sections.

#include "objects/GameObject.h"

#include <cstdint>

class BuildSystemLink
{
public:
    virtual ~BuildSystemLink() = default;

    // The object the build tool currently holds, 0 when none.
    virtual uint32_t GetCurrentObjectId() const = 0;
    // The test of an object's links; true for an object that is neither a
    // FENCE, a JAMBLESSRAIL nor a BUILDING.
    virtual bool HasFreeLink(const GameObject& object) const = 0;
    // Collects and unlinks the objects linked with a jambless rail that goes away.
    virtual void DetachRailSegment(GameObject& rail) = 0;
    // Lays a FENCE or JAMBLESSRAIL section out between its FRONTTRANSLATION
    // and BACKTRANSLATION.
    virtual void PlaceWall(GameObject& fence) = 0;
    // Whether the object may stand at its current position, with no colliders let pass.
    virtual bool CheckPlacement(GameObject& object) = 0;
    // Cancels the current build action (a level is created or loaded); false when it could
    // not end (a carried actor that cannot be dropped).
    virtual bool Reset() = 0;
    // True while the build tool shows the influence area of the object.
    virtual bool HasInfluenceArea(const GameObject& object) const = 0;
};
