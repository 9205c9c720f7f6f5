/*
 * Turns changed object variables into actions in a fixed order: start or stop, activate or
 * deactivate, the actor's move, then the navigation delay. The first three steps ask whether their
 * variables changed, so an unchanged value triggers nothing again.
 */
#include "online/ObjectUpdateReactions.h"

#include "actors/motion/TargetHelpers.h"
#include "objects/GameObject.h"
#include "objects/Keywords.h"
#include "parkdata/AppGameObject.h"

void ObjectUpdateReactions::Apply(const GameObjectPtr& object, int64_t delayMs)
{
    if (!object)
    {
        return;
    }
    GameObject& target = *object;
    if (target.IsChanged<bool>(STARTED))
    {
        if (target.GetVariable<bool>(STARTED))
        {
            AppGameObject::StartObject(object);
        }
        else
        {
            AppGameObject::StopObject(object);
        }
    }
    if (target.IsChanged<bool>(ACTIVE))
    {
        if (target.GetVariable<bool>(ACTIVE))
        {
            AppGameObject::ActivateObject(object, false);
        }
        else
        {
            AppGameObject::DeactivateObject(object, false);
        }
    }
    const bool moveChanged = target.IsChanged<NiPoint3>(TARGETMOVETRANSLATION) ||
                             target.IsChanged<NiPoint3>(TARGETMOVEROTATION);
    // One changed half of the target is enough, but the animation, translation and rotation must
    // all exist; the unchanged half is taken from the object's present value.
    if (moveChanged && target.HasVariable<AnimCode>(TARGETANIM) &&
        target.HasVariable<NiPoint3>(TARGETMOVETRANSLATION) &&
        target.HasVariable<NiPoint3>(TARGETMOVEROTATION))
    {
        StartTargetMove(object, target.GetVariable<AnimCode>(TARGETANIM),
                        target.GetVariable<NiPoint3>(TARGETMOVETRANSLATION),
                        target.GetVariable<NiPoint3>(TARGETMOVEROTATION), false);
    }
    const bool targetChanged = moveChanged || target.IsChanged<float>(TARGETDIR) ||
                               target.IsChanged<float>(CURVERADIUS) ||
                               target.IsChanged<AnimCode>(TARGETANIM);
    if (!target.pathChanged && !targetChanged)
    {
        return;
    }
    // A negative delay leaves the old value, and an object without the variable does not get one.
    // Milliseconds become seconds: 250 is stored as 0.25.
    if (float* navigationDelay = target.FindVariableQuiet<float>(NAVIGATIONDELAY);
        navigationDelay && delayMs >= 0)
    {
        *navigationDelay = float(delayMs) * 0.001f;
    }
}
