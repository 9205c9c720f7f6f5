#pragma once
// An animal's care levels as the status screens show them: how fed and how
// groomed it is, each the average of the need variables it has of the kind,
// and whether it still drinks its mother's milk.

#include <cstdint>

class GameObject;

// True while the animal is younger than its lactation period of months
// (DURATIONLACTATION × ticksPerMonth); false without a lactation period or an age.
bool IsSuckling(const GameObject& animal, int64_t ticksPerMonth);
// A suckling animal's milk, else the average of its food needs; not a number without any.
float GetFoodLevel(const GameObject& animal, int64_t ticksPerMonth);
// The average of its fur, hooves and teeth care; not a number without any.
float GetGroomingLevel(const GameObject& animal);
