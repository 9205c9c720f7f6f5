#pragma once
// The build provider of the customise mode and of the item-grid sub-menu: the
// same listing as GuiBuildData with a category, cache and selection of its own.

#include "tradescreens/buildmenu/GuiBuildData.h"

class GuiCustomizeBuildData : public GuiBuildData
{
};
