#pragma once
// What park objects need of the trade shop: the object it serves and its offers.

#include <cstdint>

class Kontor
{
public:
    virtual ~Kontor() = default;

    // The id of the shop object it currently serves, 0 when none.
    virtual uint32_t GetObjectId() const = 0;
    virtual void SetObjectId(uint32_t id) = 0;
    virtual void ClearOffers() = 0;
    // Rebuilds the offer list from the current shop object's "kontor" list.
    virtual void UpdateOffers(bool first, bool second) = 0;
};
