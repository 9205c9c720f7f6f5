#pragma once
// The screens of the trade screens area that the in-game panels reach: the
// build menu, the trade shop bar and the build category bar. The composition
// root installs them, tests install fakes; an empty slot logs
// "<name> not available" once and the step goes on.

#include "core/Singleton.h"
#include "core/Strings.h"

#include <cstdint>
#include <set>
#include <string_view>

class BuildMenuLink;
class CategoryBarLink;
class TradeShopLink;
class StatisticsLink;
class GameSessionLink;
class GuiAnimalListLink;

struct PanelServices
{
    BuildMenuLink* buildMenu = nullptr;
    TradeShopLink* tradeShop = nullptr;
    CategoryBarLink* categoryBar = nullptr;
    StatisticsLink* statistics = nullptr;
    GameSessionLink* gameSession = nullptr;
    GuiAnimalListLink* animalList = nullptr;

    // The slot's service, or null after "<name> not available" was logged once.
    BuildMenuLink* BuildMenu();
    TradeShopLink* TradeShop();
    CategoryBarLink* CategoryBar();
    StatisticsLink* Statistics();
    GameSessionLink* GameSession();
    GuiAnimalListLink* AnimalList();
    // The animal list's selected animal id; 0 without a list or a selection.
    uint32_t SelectedAnimalId();

    // Logs "<name> not available" the first time for each name.
    void ReportMissing(std::string_view name);
    // Empties every slot and forgets what was reported.
    void Clear();

private:
    template <typename Link> Link* Installed(Link* link, std::string_view name);

    std::set<String, std::less<>> m_reported;
};

inline PanelServices& PANELSERVICES()
{
    return Singleton<PanelServices>::Instance();
}
