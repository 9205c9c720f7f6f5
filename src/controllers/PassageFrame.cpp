/*
 * Builds the passage rectangle of an object in PassageFrameOf and tests an actor against it in
 * Admits. The object's own transform is the starting value, which a "door" node or else a linked
 * leaf partly overrides.
 */
#include "controllers/PassageFrame.h"

#include "actors/actor/ActorVariables.h"
#include "actors/candidates/Interactors.h"
#include "actors/motion/TransformHelpers.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "objects/links/ObjectLinks.h"

namespace {
constexpr float kPassageMargin = 50.0f;
}

bool PassageFrame::Admits(const GameObject& actor) const
{
    const NiPoint3 at = PointOf(actor, TRANSLATION);
    // Treats z as the lower end and the z dimension as half a height: with centre.z 0 and half.z
    // 100, an actor at z 199 passes and one at 200 does not.
    return Rectangle().IsInside(at) && centre.z <= at.z + 2.0f * PointOf(actor, DIMENSION).z &&
           at.z < centre.z + 2.0f * half.z;
}

PassageFrame PassageFrameOf(GameObjectPtr object)
{
    PassageFrame frame{PointOf(*object, TRANSLATION), PointOf(*object, ROTATION).z,
                       PointOf(*object, DIMENSION)};
    NiPoint3 angles;
    if (FindNodePlacement(String("door"), object, frame.centre, angles))
    {
        frame.heading = angles.z;
        WrapAngle(frame.heading);
    }
    else if (const GameObjectPtr leaf =
                 GAMEOBJECTMANAGER().FindObject(FindLinkedObjectWithFlag(object, DOOR, 0)))
    {
        frame.centre = PointOf(*leaf, TRANSLATION);
        frame.half = PointOf(*leaf, DIMENSION);
    }
    frame.half.x += kPassageMargin;
    frame.half.y += kPassageMargin;
    // Must follow the widening, since this replaces the margin too.
    if (const NiPoint3* rect = object->FindVariableQuiet<NiPoint3>(DOORRECTDIMENSION))
    {
        frame.half = *rect;
    }
    return frame;
}
