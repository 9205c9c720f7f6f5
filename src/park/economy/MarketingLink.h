#pragma once
// What the visitor home needs of the park's marketing: the running marketing
// actions in the order they were added. The economy's MarketingSystem
// implements it.

#include "objects/GameObjectPtr.h"

#include <cstddef>

class MarketingLink
{
public:
    virtual ~MarketingLink() = default;

    virtual size_t GetCount() const = 0;
    // position must be below GetCount().
    virtual const GameObjectPtr& GetAction(size_t position) const = 0;
};
