#pragma once
// How a visitor rates what an object offers for one of its needs and what it
// does next: consume what it carries, take a used-up item to a bin, walk to
// the best facility, rest when tired, drop its garbage, approach a way-side
// object or stroll toward an attraction. Handles are taken by value.

#include "objects/AnimCode.h"
#include "objects/GameObjectPtr.h"
#include "objects/NeedCode.h"

class VisitorAIController;

// One output of the generator over its whole range: 0 and 1 both occur.
float DrawUniformReal();
// The need an action animation serves; 0 for none.
NeedCode NeedOfAnimation(AnimCode code);
// The level at or below which a visitor goes after the need; 1 for a need
// without a threshold of its own.
float GetVisitorNeedThreshold(NeedCode need);
// The item in the visitor's "righthand" slot.
GameObjectPtr GetCarriedItem(const GameObjectPtr& visitor);
// Whether the offer of the object for the need is usable (a code and a rating above 0).
bool OffersNeed(VisitorAIController& controller, const GameObjectPtr& visitor,
                const GameObjectPtr& object, NeedCode need, AnimCode* code = nullptr);
// The visitor's level of the need; fallback when it lacks the need.
float GetVisitorNeedLevel(const GameObjectPtr& visitor, NeedCode need, float fallback);

// The code is 0 when the object offers nothing; rating is what the visitor gains.
AnimCode GetVisitorNeedOffer(const GameObjectPtr& visitor, GameObjectPtr object, NeedCode need,
                             float& rating);
bool ChooseVisitorNeedTarget(VisitorAIController& controller, const GameObjectPtr& visitor,
                             NeedCode& need, bool cellsOnly);
bool ChooseVisitorIdle(VisitorAIController& controller, const GameObjectPtr& visitor);
bool SeekWaySideObject(VisitorAIController& controller, const GameObjectPtr& visitor);
bool RestWhenTired(VisitorAIController& controller, const GameObjectPtr& visitor);
bool DropGarbage(const GameObjectPtr& visitor);
