#pragma once
// Small questions about an actor's condition that the controllers and screens
// ask; each reads only the actor's variables and the code tables. Handles are
// taken by value; a null handle answers false (the averages 1).

#include "objects/GameObjectPtr.h"

// The actor follows a path of more than one point.
bool HasPath(GameObjectPtr actor);
bool IsDiseased(GameObjectPtr actor);
// The actor's DISEASE, empty when it has none: for a step that asks about the disease more
// than once.
const String& DiseaseOf(GameObject& actor);
// The disease table gives the disease the cure "severedisease".
bool IsSevereDisease(const String& disease);
bool HasSevereDisease(GameObjectPtr actor);
bool HasCopulateNeed(GameObjectPtr actor);
// LIFECOUNT below DURATIONHATCH months of 30 game days.
bool IsInHatchPeriod(GameObjectPtr actor);
// GESTATIONCOUNT is present and not -1.
bool IsPregnant(GameObjectPtr actor);
// Both have a KIND and the two are equal (case counts).
bool IsSameKind(GameObjectPtr a, GameObjectPtr b);
// The first linked object rides the actor (seated or mounted on it).
bool IsRiddenByLinkedObject(GameObjectPtr actor);
// The mean of the actor's food levels (only milk while lactating); 1 when the
// actor has none, so a missing level never reads as hunger.
float AverageFoodLevel(GameObjectPtr actor);
// The mean of the grooming levels cleanfur, cleanhooves, cleanteeth; 1 without any.
float AverageCareLevel(GameObjectPtr actor);
