#pragma once
// What happens when a visitor reached a facility: the action starts (riders
// pay and take their place), goes on while it watches, wears the facility
// while it is used, and ends: garbage thrown away, money drawn, a purchase
// taken, a board read, a used-up item left.

#include "objects/AnimCode.h"
#include "objects/GameObjectPtr.h"
#include "objects/NeedCode.h"

#include <cstdint>

class VisitorAIController;

void StartVisitorAction(VisitorAIController& controller, const GameObjectPtr& visitor,
                        const GameObjectPtr& interactor, int32_t& code);
bool CheckVisitorActionEnd(VisitorAIController& controller, const GameObjectPtr& visitor,
                           const GameObjectPtr& interactor, AnimCode code);
void ChooseVisitorStandAnimation(VisitorAIController& controller, const GameObjectPtr& visitor,
                                 int32_t& code);
void ShowVisitorActionFeedback(VisitorAIController& controller, const GameObjectPtr& visitor,
                               NeedCode need);
// The facility's wear and the ground's fertilising while a need rises by amount.
void ProgressVisitorUse(VisitorAIController& controller, const GameObjectPtr& visitor,
                        NeedCode need, float amount);

// The facility's sound of the operate animation.
void PlayOperateSound(const GameObjectPtr& facility, bool loop);
void StopOperateSound(const GameObjectPtr& facility);
// Takes the item off the visitor, out of its inventory and out of the park.
void DiscardCarriedItem(const GameObjectPtr& visitor, const GameObjectPtr& item);
