/*
 * Switches the customise screen: a shown one is hidden, otherwise the openCustomize hook opens it,
 * and without that hook the screen is reported as missing.
 */
#include "panels/command/GuiCommandCustomize.h"

#include "screens/GuiAppContainer.h"
#include "screens/ScreenServices.h"

void GuiCommandCustomize::Execute()
{
    ScreenServices& services = SCREENSERVICES();
    GuiAppContainer* customize = services.Screen("GUICUSTOMIZE");
    if (!customize)
    {
        return;
    }
    if (customize->IsShown())
    {
        customize->Hide();
    }
    else if (services.openCustomize)
    {
        services.openCustomize();
    }
    else
    {
        services.ReportMissing("GUICUSTOMIZE");
    }
}
