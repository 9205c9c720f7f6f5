/*
 * Hands out the one shared radar map screen through ScreenSingleton.
 */
#include "panels/menus/GuiRadarMap.h"

#include "screens/ScreenSingleton.h"

GuiRadarMap& GUIRADARMAP()
{
    return ScreenSingleton<GuiRadarMap>();
}
