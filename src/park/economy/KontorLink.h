#pragma once
// What park objects need of the trade shop: the shop object it serves, so that
// the removal of that object can leave the shop without one.

#include <cstdint>

class KontorLink
{
public:
    virtual ~KontorLink() = default;

    // The id of the shop object it currently serves, 0 when none.
    virtual uint32_t GetObjectId() const = 0;
    // Sets the shop object without rebuilding the offers.
    virtual void SetObjectId(uint32_t id) = 0;
    virtual void ClearOffers() = 0;
    // Rebuilds the offers from the current shop object's "kontor" list; with
    // clear the old offers go first.
    virtual void UpdateOffers(bool clear) = 0;
};
