/*
 * Update gathers objects near the passage, tests them one by one and sets the target animation
 * from the first that qualifies. Without the GRAPHIC flag, an ANIMATION variable or a name in
 * OPENFOR, and while closed, the object's animation is left as it is.
 */
#include "controllers/animation/TriggerAnimController.h"

#include "actors/actor/ActorModes.h"
#include "ai/CollectObjectsInBox.h"
#include "controllers/FlagByName.h"
#include "controllers/PassageFrame.h"
#include "objects/GameObject.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "parkdata/AppGameObject.h"

#include <algorithm>
#include <set>

void TriggerAnimController::Update(GameObjectPtr object)
{
    if (!object || !object->GetFlag(GRAPHIC) || !object->HasVariable<AnimCode>(ANIMATION) ||
        AppGameObject::IsClosed(object))
    {
        return;
    }
    const STDvector<String>* admitted = object->FindVariableQuiet<STDvector<String>>(OPENFOR);
    if (!admitted || admitted->empty())
    {
        return;
    }
    const PassageFrame frame = PassageFrameOf(object);
    std::set<int32_t> candidates;
    // The box is a wide first selection; frame.Admits then decides on the passage itself.
    CollectObjectsInBox(object, frame.half * 3.0f, NiPoint3(0.0f, 0.0f, 0.0f), candidates, true,
                        false);
    for (const int32_t id : candidates)
    {
        const GameObjectPtr actor = GAMEOBJECTMANAGER().FindObject(static_cast<uint32_t>(id));
        if (actor && actor->GetFlag(ACTIVE) && frame.Admits(*actor) &&
            std::any_of(admitted->begin(), admitted->end(),
                        [&](const String& name) { return HasFlagByName(actor, name); }))
        {
            SetTargetAnimSequence(object, ANIM_OPERATE);
            return;
        }
    }
    // Reached when no candidate qualified; stand is requested just while another animation is
    // current.
    if (object->GetVariable<AnimCode>(ANIMATION) != ANIM_STAND)
    {
        SetTargetAnimSequence(object, ANIM_STAND);
    }
}
