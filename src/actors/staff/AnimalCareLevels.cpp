/*
 * Averages an animal's need values into the food and grooming levels. GetFoodLevel first asks
 * IsSuckling which set of food needs counts, while grooming uses one fixed set; an animal with
 * none of the needs gives NaN, which callers must test for.
 */
#include "actors/staff/AnimalCareLevels.h"

#include "actors/actor/NeedMeans.h"
#include "ai/codes/NeedCodes.h"
#include "objects/GameObject.h"
#include "objects/Keywords.h"

#include <limits>
#include <span>

namespace {
// A mean of need values; not a number when the animal has none of them.
float AverageOfNeeds(const GameObject& animal, std::span<const NeedCode> needs)
{
    return MeanNeedValue(animal, NeedCodes::NeedKey, needs)
        .value_or(std::numeric_limits<float>::quiet_NaN());
}
} // namespace

bool IsSuckling(const GameObject& animal, int64_t ticksPerMonth)
{
    const int32_t* lactation = animal.FindVariableQuiet<int32_t>(DURATIONLACTATION);
    const int64_t* age = animal.FindVariableQuiet<int64_t>(LIFECOUNT);
    // The product is 64-bit because ticksPerMonth is. With 3 months of 1000 ticks, age 2999 still
    // suckles and 3000 no longer does.
    return lactation && age && *age < *lactation * ticksPerMonth;
}

float GetFoodLevel(const GameObject& animal, int64_t ticksPerMonth)
{
    return AverageOfNeeds(animal, AnimalFoodNeeds(IsSuckling(animal, ticksPerMonth)));
}

float GetGroomingLevel(const GameObject& animal)
{
    return AverageOfNeeds(animal, kGroomingNeeds);
}
