#pragma once
// Means over a group of an actor's needs, as the condition checks and the animal status
// screens take them: the food needs of an animal (milk alone while it drinks its mother's
// milk) and the needs of its grooming.

#include "objects/NeedCode.h"
#include "objects/variables/HashKey.h"

#include <optional>
#include <span>
#include <vector>

class GameObject;

inline constexpr NeedCode kAnimalFoodNeeds[] = {
    NEED_FORAGE, NEED_FRUIT,   NEED_VEGETABLE, NEED_GRAIN, NEED_FLESH,
    NEED_FISH,   NEED_SEAFOOD, NEED_INSECT,    NEED_MILK,  NEED_FOLIAGE};
inline constexpr NeedCode kSucklingFoodNeeds[] = {NEED_MILK};
inline constexpr NeedCode kGroomingNeeds[] = {NEED_CLEANFUR, NEED_CLEANHOOVES, NEED_CLEANTEETH};

// The food needs of an animal, milk alone while it drinks its mother's milk.
inline std::span<const NeedCode> AnimalFoodNeeds(bool suckling)
{
    return suckling ? std::span<const NeedCode>(kSucklingFoodNeeds) : kAnimalFoodNeeds;
}

// The mean of the values the actor has under the needs' keys (keys: one of the need code
// tables, indexed by code); a need without a key or a value is left out. None when no need
// has a value.
std::optional<float> MeanNeedValue(const GameObject& actor, const std::vector<HashKey>& keys,
                                   std::span<const NeedCode> needs);
