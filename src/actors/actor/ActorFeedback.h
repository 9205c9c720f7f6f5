#pragma once
// What an actor shows of its needs: a sound and a symbol when a need is met,
// the symbol of a need being satisfied, the skill progress of trained animals
// and the symbol of its most pressing care need. Nothing happens on a
// location-service server. Handles are taken by value.

#include "objects/GameObjectPtr.h"
#include "objects/NeedCode.h"

// Always false: the need controller goes on with its own handling.
bool ShowNeedFeedback(GameObjectPtr actor, NeedCode need);
// Advances the first unfinished skill of the current animation by its speed
// times stepSeconds; a finished skill becomes active and posts "skillupgrade".
void ProgressActorSkills(GameObjectPtr actor, NeedCode need, float amount, float stepSeconds);
void UpdateActorIndication(GameObjectPtr actor);
// The player message of the text key about the actor, naming it; without a
// message system logged once.
void PostMessageForActor(const char16_t* key, const GameObject& actor);
