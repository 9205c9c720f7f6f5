#pragma once
// One entry of the park's guest book as the guest book page shows it, read
// from the guest book object's parallel lists, newest first. The lists come
// from saves: a list shorter than the others leaves its part of an entry
// empty (no author, satisfaction and level 0) instead of being read past.

#include "core/Strings.h"

#include <vector>

class GameObject;

struct GuestBookRow
{
    WString author;
    // The text key of the message in the section "blogmessage".
    String textKey;
    float satisfaction = 0.0f;
    // The author's level × 0.2: level 5 fills the bar.
    float level = 0.0f;

    // The rows of the object, the last stored entry first; false without a "BLOGSIZE".
    static bool Read(const GameObject& book, std::vector<GuestBookRow>& rows);
    // A bar's fill: not above 0 (NaN included) gives 0, not below 1 gives 1.
    static float BarFraction(float value);
};
