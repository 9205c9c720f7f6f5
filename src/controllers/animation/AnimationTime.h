#pragma once
// What the animation-time controllers share: the seconds of one update and
// the wrap of a looping animation's time.

#include "objects/GameObject.h"

class AIController;

// The controller's interval times the event system's tick length.
float AnimationStepTime(const AIController& controller);
// The controller's interval in game days: interval / the game date's ticks per day.
float GameDaysPerUpdate(const AIController& controller);
// time modulo maxTime (maxTime > 0); a time that is not finite becomes 0,
// logged with the object's record name.
float WrapAnimationTime(float time, float maxTime, const GameObject& object);
