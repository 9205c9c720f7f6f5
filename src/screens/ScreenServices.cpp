/*
 * Resolves front-end requests through the installed slots; a gap becomes one log entry and a null
 * result.
 */
#include "screens/ScreenServices.h"

#include "core/ErrorImpl.h"
#include "screens/GuiAppContainer.h"

GuiAppContainer* ScreenServices::Screen(std::string_view accessor)
{
    const auto slot = screens.find(accessor);
    // A name without an entry, an empty function and a slot that returns null all end as null
    // here.
    GuiAppContainer* screen = slot != screens.end() && slot->second ? slot->second() : nullptr;
    if (!screen)
    {
        ReportMissing(accessor);
    }
    return screen;
}

void ScreenServices::ShowScreen(std::string_view accessor)
{
    if (GuiAppContainer* screen = Screen(accessor))
    {
        screen->Show();
    }
}

GameLocationLink* ScreenServices::GameLocation()
{
    if (!gameLocation)
    {
        ReportMissing("GameLocationLink");
    }
    return gameLocation;
}

void ScreenServices::ReportMissing(std::string_view name)
{
    // The insertion succeeds only for a new name, so repeats stay silent.
    if (m_reported.insert(String(name)).second)
    {
        ERRORLOG().At(u"Source\\GuiGlobals", __LINE__).Console("# not available", String(name));
    }
}

// Assigning a fresh object also resets clientMode and both link pointers; the linked objects are
// not deleted.
void ScreenServices::Clear()
{
    *this = ScreenServices();
}
