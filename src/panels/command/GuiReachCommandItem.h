#pragma once
// An order the avatar gives to an object within its reach: available while the
// object is in reach; a click hands the free avatar and the panel's object to
// the order.

#include "panels/command/GuiCommandItem.h"

class GuiReachCommandItem : public GuiCommandItem
{
public:
    bool CheckAvailable(GameObjectPtr object) final;
    void Execute() final;

protected:
    virtual void Order(const GameObjectPtr& avatar, const GameObjectPtr& object) = 0;
};
