#include "actors/staff/AnimalCareLevels.h"

#include "ai/codes/NeedCodes.h"
#include "objects/GameObject.h"
#include "objects/Keywords.h"

#include <initializer_list>
#include <limits>

namespace {

float AverageOfNeeds(const GameObject& animal, std::initializer_list<NeedCode> needs)
{
    float sum = 0.0f;
    int count = 0;
    for (const NeedCode need : needs)
    {
        if (static_cast<size_t>(need) >= NeedCodes::NeedKey.size())
        {
            continue;
        }
        if (const float* value =
                animal.FindVariableQuiet<float>(NeedCodes::NeedKey[static_cast<size_t>(need)]))
        {
            sum += *value;
            ++count;
        }
    }
    return count > 0 ? sum / static_cast<float>(count) : std::numeric_limits<float>::quiet_NaN();
}

} // namespace

bool IsSuckling(const GameObject& animal, int64_t ticksPerMonth)
{
    const int32_t* lactation = animal.FindVariableQuiet<int32_t>(DURATIONLACTATION);
    const int64_t* age = animal.FindVariableQuiet<int64_t>(LIFECOUNT);
    return lactation && age && *age < *lactation * ticksPerMonth;
}

float GetFoodLevel(const GameObject& animal, int64_t ticksPerMonth)
{
    if (IsSuckling(animal, ticksPerMonth))
    {
        return AverageOfNeeds(animal, {NEED_MILK});
    }
    return AverageOfNeeds(animal, {NEED_FORAGE, NEED_FRUIT, NEED_VEGETABLE, NEED_GRAIN, NEED_FLESH,
                                   NEED_FISH, NEED_SEAFOOD, NEED_INSECT, NEED_MILK, NEED_FOLIAGE});
}

float GetGroomingLevel(const GameObject& animal)
{
    return AverageOfNeeds(animal, {NEED_CLEANFUR, NEED_CLEANHOOVES, NEED_CLEANTEETH});
}
