#pragma once
// What visitors' purchases need of the inventory and the actor AI: whether a
// visitor carries an item, and whether it needs a roof.

#include "core/Strings.h"
#include "objects/GameObject.h"

#include <cstdint>

class VisitorItemsLink
{
public:
    virtual ~VisitorItemsLink() = default;

    // The id of the owner's item of that wide name and folder; 0 when it carries none.
    virtual uint32_t FindItem(const GameObject& owner, const WString& name,
                              const WString& folder) const = 0;
    // True when the visitor holds no ROOFING item and the weather calls for one.
    virtual bool NeedsRoofing(const GameObject& visitor) const = 0;
};
