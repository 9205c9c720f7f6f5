#pragma once
// The lights that objects carry.

#include "objects/GameObject.h"

#include <cstdint>

class LightSystemLink
{
public:
    virtual ~LightSystemLink() = default;

    virtual void AddObjectLight(GameObject& object) = 0;
    virtual void RemoveObjectLights(uint32_t objectId) = 0;
};
