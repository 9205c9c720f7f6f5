/*
 * Fills the mission list from LEVELLISTS and picks the mission to offer. ReloadMaps refreshes
 * m_summaries and RebuildEntries follows it, both on opening and after a restart. Continue starts
 * the selected mission, while Restart resets its stored state after a confirmation and lists the
 * missions anew.
 */
#include "panels/menus/GuiCampaignMenu.h"

#include "game/level/LevelLists.h"
#include "game/level/LevelSettings.h"
#include "gui/dialogs/MessageBoxW.h"
#include "park/ParkServices.h"
#include "park/ui/GuiManager.h"
#include "screens/ScreenServices.h"

#include <algorithm>

GuiCampaignMenu::GuiCampaignMenu()
{
    m_settingsReadOnly = false;
    m_startValuesLocked = true;
}

void GuiCampaignMenu::OnShow()
{
    if (!IsLoaded())
    {
        return;
    }
    ClearLevelShot();
    GuiAppContainer::OnShow();
    ReloadMaps();
    RebuildEntries();
    if (GetRows().empty())
    {
        return;
    }
    const auto unsolved = std::find_if(m_summaries.begin(), m_summaries.end(),
                                       [](const MapInfo& mission) { return !mission.solved; });
    // The position in m_summaries doubles as the row index: solved, solved, unsolved selects row
    // 2. With every mission solved the index is left as it stands.
    if (unsolved != m_summaries.end())
    {
        m_selectedIndex = static_cast<int32_t>(unsolved - m_summaries.begin());
    }
    // An index outside the rows, such as 3 with three rows, becomes -1 and no row is selected
    // here.
    if (m_selectedIndex >= 0 && static_cast<size_t>(m_selectedIndex) < GetRows().size())
    {
        SelectRow(m_selectedIndex);
    }
    else
    {
        m_selectedIndex = -1;
    }
}

void GuiCampaignMenu::ReloadMaps()
{
    StringList names;
    LevelLists& levels = LEVELLISTS();
    levels.GetMissionNames(names);
    m_summaries = MapInfo::BuildList(names, levels.Missions());
}

void GuiCampaignMenu::Continue()
{
    StartSettings settings;
    settings.deposit = -1;
    settings.parkLevel = -1;
    // The mission's first save asks for a file name.
    if (StartSelected(settings, &LevelLists::StartCampaignMission))
    {
        if (const auto& setSaveName = SCREENSERVICES().setFrontEndSaveName)
        {
            setSaveName(WString());
        }
    }
}

void GuiCampaignMenu::Restart()
{
    if (!IsLoaded() || m_summaries.empty() || !Selected())
    {
        return;
    }
    GuiManager* boxes = PARKSERVICES().gui;
    if (!boxes)
    {
        return;
    }
    const int32_t answer = boxes->ShowMessageBox(
        u"captionrestartlevel", u"textrestartlevel", gui::MessageBoxW::kYes,
        gui::MessageBoxW::kNoButton, gui::MessageBoxW::kNo, u"", u"", u"", kLayer);
    // An answer other than an explicit yes leaves the mission untouched.
    if (answer != gui::MessageBoxW::kYes)
    {
        return;
    }
    if (!LEVELLISTS().ResetMission(SelectedFileName()))
    {
        ShowNotice(u"nomission", u"Could not find mission!");
    }
    // Reloading also follows a failed reset, so the list reflects what LEVELLISTS holds now.
    ReloadMaps();
    RebuildEntries();
    RefreshSelection();
}
