/*
 * Gives typed access to the installable slots. Each slot getter passes its raw, unowned pointer
 * and a log name through Installed, which reports an empty slot and still returns null, so callers
 * must test the result.
 */
#include "panels/PanelServices.h"

#include "core/ErrorImpl.h"
#include "panels/GuiAnimalListLink.h"

template <typename Link> Link* PanelServices::Installed(Link* link, std::string_view name)
{
    if (!link)
    {
        ReportMissing(name);
    }
    return link;
}

BuildMenuLink* PanelServices::BuildMenu()
{
    return Installed(buildMenu, "GUIBUILDOPTIONS");
}

TradeShopLink* PanelServices::TradeShop()
{
    return Installed(tradeShop, "GUITRADESHOP");
}

CategoryBarLink* PanelServices::CategoryBar()
{
    return Installed(categoryBar, "GUIFRONTENDBUILDOPTIONS");
}

StatisticsLink* PanelServices::Statistics()
{
    return Installed(statistics, "GUISTATISTICS");
}

GameSessionLink* PanelServices::GameSession()
{
    return Installed(gameSession, "game session");
}

GuiAnimalListLink* PanelServices::AnimalList()
{
    return Installed(animalList, "animal list");
}

uint32_t PanelServices::SelectedAnimalId()
{
    GuiAnimalListLink* list = AnimalList();
    return list ? list->GetSelectedAnimalId() : 0;
}

void PanelServices::ReportMissing(std::string_view name)
{
    // The second member is true only for a newly inserted name, so a repeated miss stays silent.
    if (m_reported.insert(String(name)).second)
    {
        ERRORLOG().At(u"Source\\PanelServices", __LINE__).Console("# not available", String(name));
    }
}

// Assigns a default-constructed object, so a field added later is reset too.
void PanelServices::Clear()
{
    *this = PanelServices();
}
