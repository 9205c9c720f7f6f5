#pragma once
// The shop screen as the in-game panels open it: a trader's shop visited by the avatar.

#include <cstdint>

class ShopLink
{
public:
    virtual ~ShopLink() = default;

    // Opens the shop of the trader object for the avatar.
    virtual void Open(uint32_t objectId, uint32_t avatarId) = 0;
};
