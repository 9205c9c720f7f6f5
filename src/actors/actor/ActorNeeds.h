#pragma once
// What an actor in the decide state does next: which of its needs to satisfy,
// which object or cell serves it, where to walk and with which walking
// animation; when nothing presses, an idle animation or a short stroll. The
// actor controller's behaviour slots call these; an actor kind that overrides
// a slot may still call them. Handles are taken by value.

#include "actors/motion/WayCell.h"
#include "objects/AnimCode.h"
#include "objects/GameObjectPtr.h"
#include "objects/NeedCode.h"

#include <cstdint>

class ActorController;

// Entries of each candidate list an actor looks at per decision; staff look further.
inline constexpr uint32_t kNeedCandidateLimit = 20;
inline constexpr uint32_t kStaffNeedCandidateLimit = 100;
// Every food need at or below this level: the actor looks only for food and drink.
inline constexpr float kStarvingLevel = 0.25f;

// Need codes come from data and saves: only codes inside the need tables count.
bool IsKnownNeed(NeedCode need);
// The object's action for the need and its offer, lowered by its decay; value
// 0 for a closed object or an indoor actor, code and value 0 when the object
// does not serve the need at all (inactive, without the offer, with a FEE).
AnimCode GetObjectNeedOffer(GameObjectPtr actor, GameObjectPtr object, NeedCode need, float& value);
// The action of the most urgent of the actor's needs the object serves; ties
// keep the earlier need of NEEDLIST. urgency is -1 when none.
AnimCode ChooseObjectNeed(ActorController& controller, GameObjectPtr actor, GameObjectPtr object,
                          float& urgency);
// A valid cell serves, with value 1, every need that objects do not serve.
AnimCode GetWayCellNeedOffer(const WayCell& cell, NeedCode need, float& value);
AnimCode ChooseWayCellNeed(ActorController& controller, GameObjectPtr actor, const WayCell& cell,
                           float& value);
// The actor's main decision: the pressing needs in two passes, each tried at
// the actor's cells and through its candidate lists. Ends with false once a
// limited path search has run out of budget.
bool ChooseActorNeedTarget(ActorController& controller, const GameObjectPtr& actor, NeedCode& need,
                           bool cellsOnly);
bool ChooseActorIdle(GameObjectPtr actor);
// Whether an actor may begin something new to idle with: Idling while it
// already plays idle1-idle3 (it idles on), Busy while an animation, a
// transition or a seat holds it or it is not standing, else Ready.
enum class IdleReadiness
{
    Idling,
    Busy,
    Ready
};
IdleReadiness GetIdleReadiness(GameObjectPtr actor);
bool ApproachActorLinkedObject(ActorController& controller, GameObjectPtr actor, AnimCode code);
void StartActorWalking(GameObjectPtr actor, bool fast);
// cure (500) for a diseased actor, else the lowest-level care need (grooming,
// food and drink, sympathy) below 1 with its level; 0 when there is none.
NeedCode GetMostPressingCareNeed(GameObjectPtr actor, float& level);
