#pragma once
// The radar map panel's slot: the location states, the trade shop and the
// quest commands show and hide it, but the radar map itself is drawn by its
// own service, so showing or hiding this screen changes nothing on screen.

#include "screens/GuiAppContainer.h"

class GuiRadarMap : public GuiAppContainer
{
public:
    GuiRadarMap() : GuiAppContainer(u"radarmap") {}

    void OnShow() override {}
    void OnHide() override {}
};

GuiRadarMap& GUIRADARMAP();
