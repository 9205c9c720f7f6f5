#pragma once
// The avatar walks to an object within reach and operates it.

#include "panels/command/GuiReachCommandItem.h"

class GuiCommandOperate final : public GuiReachCommandItem
{
protected:
    void Order(const GameObjectPtr& avatar, const GameObjectPtr& object) override;
};
