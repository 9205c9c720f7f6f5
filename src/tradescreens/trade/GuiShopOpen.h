#pragma once
// The small companion of the shop screen that stays on screen while the shop
// is set aside with "closeshopping"; a click on it reopens the shop.

#include "gui/Container.h"

class GuiShopOpen : public gui::Container
{
};
