/*
 * Hands out the one radar map that ScreenSingleton keeps.
 */
#include "panels/GuiRadarMap.h"

#include "screens/ScreenSingleton.h"

GuiRadarMap& GUIRADARMAP()
{
    return ScreenSingleton<GuiRadarMap>();
}
