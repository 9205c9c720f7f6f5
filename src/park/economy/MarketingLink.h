#pragma once
// What the visitor home and the park's statistics need of the park's
// marketing: the running marketing actions in the order they were added, and
// their coming and going. The economy's MarketingSystem implements it.

#include "core/Strings.h"
#include "objects/GameObjectPtr.h"

#include <cstddef>

class MarketingLink
{
public:
    virtual ~MarketingLink() = default;

    virtual size_t GetCount() const = 0;
    // position must be below GetCount().
    virtual const GameObjectPtr& GetAction(size_t position) const = 0;
    // Creates the action of that record unless the list holds one already.
    virtual void Add(const WString& recordName) = 0;
    // The position of the action of that record name (case counts); GetCount() when none.
    virtual size_t Find(const WString& recordName) const = 0;
    virtual void Remove(size_t position) = 0;
    // Adds a month's ticks to every action's LIFECOUNT.
    virtual void AgeOneMonth() = 0;
};
