#pragma once
// Whether a visitor leaves the park now: its visit is over, or most of its
// recent satisfaction values fell below what the visitor controller accepts.
// A leaving visitor writes one line into the park's guest book.

#include "objects/GameObjectPtr.h"

#include <cstddef>

// How many of the newest satisfaction values decide, and how many of them
// must be low.
inline constexpr size_t kLeavingWindow = 20;
inline constexpr size_t kLeavingLowCount = 16;

bool EvaluateLeaving(GameObjectPtr visitor, float acceptedSatisfaction);
