#pragma once
// The player's actions through the avatar: caring for, praising, mounting
// and rousing animals, chopping and pulling plants, taking their fruit,
// shooting and talking; and the two steps its update adds, keeping a rider in
// step with its mount and walking along the way guide. Each action function
// answers whether it took the code; the avatar controller hands any other
// code to the actor's operation. Handles are taken by value.

#include "objects/AnimCode.h"
#include "objects/GameObjectPtr.h"
#include "objects/NeedCode.h"

#include <cstdint>

class ActorController;

// Seconds of MOVETIME that chopping or pulling, shooting and taking last, and
// after which praising ends.
inline constexpr float kChopSeconds = 3.0f;
inline constexpr float kShotSeconds = 2.0f;
inline constexpr float kTakeSeconds = 5.0f;
inline constexpr float kPraiseSeconds = 4.0f;

bool StartAvatarAction(ActorController& controller, GameObjectPtr avatar, GameObjectPtr interactor,
                       int32_t& code);
// Sets keepGoing (the actor operation's answer) when it took the code.
bool CheckAvatarActionEnd(GameObjectPtr avatar, GameObjectPtr interactor, AnimCode code,
                          bool& keepGoing);
// A need of the avatar was met: experience, training tools and the
// experience quests; the caller then runs the actor's feedback.
void RecordAvatarExperience(GameObjectPtr avatar, NeedCode need);
void UpdateAvatarRiding(GameObjectPtr avatar);
void UpdateAvatarWayGuide(GameObjectPtr avatar);
