/*
 * Steps the selected level's start credits and park level, and starts or resets that level through
 * the level lists. While the screen is shown, a timer callback and the spin control's step applier
 * both end in StepCredits. New values are kept in the selected summary together with a bit that
 * marks them as changed, and Continue passes on just the marked ones. ReloadMaps builds the
 * summaries anew, so chosen values not yet used are lost.
 */
#include "screens/maps/GuiMapSelection.h"

#include "app/events/EventCallback.h"
#include "app/events/EventSystem.h"
#include "game/level/LevelLists.h"
#include "game/level/LevelSettings.h"
#include "park/ParkServices.h"
#include "park/economy/StatisticLink.h"
#include "screens/frontend/GuiMainMenu.h"
#include "screens/widgets/SpinControlStartCredits.h"

#include <algorithm>

namespace {

constexpr float kCreditsUpdateSeconds = 0.25f;

} // namespace

GuiMapSelection::~GuiMapSelection()
{
    // The callback holds a pointer to this screen, so it must go if the screen is destroyed
    // without having been hidden first.
    if (m_creditsCallbackRegistered)
    {
        EVENTSYSTEM().RemoveCallback(evtTimer, kUpdateCredits);
    }
}

void GuiMapSelection::OnShow()
{
    // The flag keeps a second OnShow without an OnHide in between from registering the callback
    // twice.
    if (!m_creditsCallbackRegistered)
    {
        EventSystem& events = EVENTSYSTEM();
        const float tick = events.GetTimerInterval();
        // Whole timer ticks in a quarter second, with the fraction dropped: a tick of 0.1 s gives
        // 2. A tick of zero or less gives 0 instead of a division by zero.
        const auto interval =
            tick > 0.0f ? static_cast<uint16_t>(kCreditsUpdateSeconds / tick) : uint16_t(0);
        m_creditsCallbackRegistered =
            events.AddCallback(kUpdateCredits,
                               std::make_unique<MethodEventCallback<GuiMapSelection>>(
                                   this, &GuiMapSelection::UpdateCredits),
                               evtTimer, 0, 0, interval, 0);
    }
    // A click shorter than the update's interval still takes its step when released.
    if (gui::SpinControlStartCredits* spin = GetCreditsSpin())
    {
        spin->SetStepApplier([this] { return StepCredits(); });
    }
    GuiBaseMapSelection::OnShow();
}

void GuiMapSelection::OnHide()
{
    if (m_creditsCallbackRegistered)
    {
        EVENTSYSTEM().RemoveCallback(evtTimer, kUpdateCredits);
        m_creditsCallbackRegistered = false;
    }
    GuiBaseMapSelection::OnHide();
}

bool GuiMapSelection::UpdateCredits(const EventData& /*event*/)
{
    StepCredits();
    return false;
}

bool GuiMapSelection::StepCredits()
{
    MapInfo* summary = Selected();
    gui::SpinControlStartCredits* spin = GetCreditsSpin();
    if (!IsLoaded() || !IsVisible() || !summary || !spin)
    {
        return false;
    }
    const int64_t credits = spin->StepCredits(summary->startCredits);
    // Without a change the bit stays clear, and Continue then sends no deposit.
    if (credits == summary->startCredits)
    {
        return false;
    }
    summary->startCredits = credits;
    summary->flags |= MapInfo::kCreditsChanged;
    RefreshSelection();
    return true;
}

void GuiMapSelection::Continue()
{
    const MapInfo* summary = Selected();
    if (!summary)
    {
        return;
    }
    StartSettings settings;
    // Untouched credits of 5000 go out as -1 with depositGiven false; after a step to 6000 they go
    // out as 6000 with it true. The park level works the same way.
    settings.depositGiven = (summary->flags & MapInfo::kCreditsChanged) != 0;
    settings.deposit = settings.depositGiven ? summary->startCredits : -1;
    settings.parkLevelGiven = (summary->flags & MapInfo::kParkLevelChanged) != 0;
    settings.parkLevel = settings.parkLevelGiven ? summary->parkLevel : -1;
    StartSelected(settings, &LevelLists::StartFreeGameMap);
}

void GuiMapSelection::Restart()
{
    if (!IsLoaded() || !Selected())
    {
        return;
    }
    const String name = SelectedFileName();
    LevelLists& levels = LEVELLISTS();
    LevelEntry* entry = levels.FreeMaps().Find(name);
    if (!entry || !levels.ResetLevel(*entry, name))
    {
        ShowNotice(u"nomap", u"Could not find level!");
    }
    // Replaces the summaries, so a pointer from Selected() is no longer valid after this. It also
    // runs after a failed reset.
    ReloadMaps();
    RebuildEntries();
    RefreshSelection();
    GUIMAINMENU().UpdateUserInfo();
}

void GuiMapSelection::IncreaseParkLevel()
{
    MapInfo* summary = Selected();
    const StatisticLink* statistics = PARKSERVICES().statistics;
    if (summary && statistics)
    {
        // At the maximum the result equals the current level and nothing changes: with a maximum
        // of 5, 4 becomes 5 and 5 stays.
        SetParkLevel(std::min<int32_t>(summary->parkLevel + 1, statistics->GetMaxParkLevel()));
    }
}

void GuiMapSelection::DecreaseParkLevel()
{
    if (MapInfo* summary = Selected())
    {
        // 1 is the lowest level: 3 becomes 2, while 1 gives 1 again.
        SetParkLevel(summary->parkLevel >= 2 ? summary->parkLevel - 1 : 1);
    }
}

void GuiMapSelection::SetParkLevel(int32_t level)
{
    MapInfo* summary = Selected();
    // An equal level must not set the changed bit, or Continue would send a park level the player
    // did not choose.
    if (summary && level != summary->parkLevel)
    {
        summary->parkLevel = level;
        summary->flags |= MapInfo::kParkLevelChanged;
        RefreshSelection();
    }
}

void GuiMapSelection::ReloadMaps()
{
    StringList names;
    LevelLists& levels = LEVELLISTS();
    levels.GetFreeMapNames(names);
    m_summaries = MapInfo::BuildList(names, levels.FreeMaps());
}
