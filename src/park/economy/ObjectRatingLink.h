#pragma once
// How attractive visitors find an object, computed from its variables.

#include "objects/GameObject.h"

class ObjectRatingLink
{
public:
    virtual ~ObjectRatingLink() = default;

    virtual float GetAttractiveness(const GameObject& object) const = 0;
};
