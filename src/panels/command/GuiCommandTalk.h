#pragma once
// The avatar talks to an object within reach; a trader also opens the shop.

#include "panels/command/GuiReachCommandItem.h"

class GuiCommandTalk final : public GuiReachCommandItem
{
protected:
    void Order(const GameObjectPtr& avatar, const GameObjectPtr& object) override;
};
