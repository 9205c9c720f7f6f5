/*
 * Lets the user change the timer event's interval while the game runs, with a slider that counts
 * in milliseconds. OnNotify is the one place that applies an interval: the factor buttons just
 * move the slider and leave the rest to its notification. Tick refreshes the readouts from the
 * event system and the AI clock, and m_updating keeps the first placing of the slider from being
 * taken for a user's choice.
 */
#include "editor/level/CAIDialog.h"

#include "ai/AITime.h"
#include "app/events/EventSystem.h"
#include "core/StringConvert.h"
#include "editor/DialogFields.h"

#include <algorithm>
#include <string>

using namespace DialogFields;

int CAIDialog::OnInitDialog(WPARAM, LPARAM)
{
    const float interval = EVENTSYSTEM().GetTimerInterval();
    // Placing the slider must not round the running interval to its steps.
    m_updating = true;
    // Positions 1..500 stand for 0.001 to 0.5 seconds. A running interval of 0.0333 shows as 33
    // and, if applied, would become 0.033.
    SetTrackbarRange(GetWindow(), kSlider, 1, 500);
    SetTrackbarPos(GetWindow(), kSlider, static_cast<LONG>(interval * 1000.0F));
    m_updating = false;
    SetNumber(GetWindow(), kChosen, interval, kDefaultForm);
    SetTimer(GetWindow(), kTimer, 100, nullptr);
    return 1;
}

void CAIDialog::Tick()
{
    const float interval = EVENTSYSTEM().GetTimerInterval();
    const AITime& time = AITIME();
    SetNumber(GetWindow(), kInterval, interval, kDefaultForm);
    SetText(GetWindow(), kCount, NarrowToWide(std::to_string(time.GetCount())));
    // The run count is multiplied by the present interval, so 1000 runs show as 40 at 0.04 and as
    // 20 at 0.02.
    SetNumber(GetWindow(), kGameTime, interval * static_cast<float>(time.GetRunCount()),
              kDefaultForm);
    SetText(GetWindow(), kTimeScale, NarrowToWide(std::to_string(time.ticksPerTimerEvent)));
}

int CAIDialog::OnNotify(WPARAM, LPARAM)
{
    if (m_updating)
    {
        return 1;
    }
    // The lower bound of 1 keeps the interval above zero.
    const float chosen =
        static_cast<float>(std::max<LONG>(GetTrackbarPos(GetWindow(), kSlider), 1)) * 0.001F;
    SetNumber(GetWindow(), kChosen, chosen, kDefaultForm);
    EventSystem& events = EVENTSYSTEM();
    if (chosen != events.GetTimerInterval())
    {
        events.SetTimerInterval(chosen);
        // The longest frame time follows the interval, five of them: 0.04 seconds allows 0.2. Both
        // are set before the terrain time is synchronized.
        events.SetMaxFrameTime(5.0F * chosen);
        AITIME().SyncTerrainTime();
    }
    return 1;
}

int CAIDialog::OnCommand(WPARAM wParam, LPARAM)
{
    // The factor applies to the running interval, so presses add up: from 40, halving twice asks
    // for 20 and then 10.
    float factor = 0.0F;
    switch (LOWORD(wParam))
    {
    case kReset:
        factor = 1.0F;
        break;
    case kDouble:
        factor = 2.0F;
        break;
    case kQuadruple:
        factor = 4.0F;
        break;
    case kHalf:
        factor = 0.5F;
        break;
    case kQuarter:
        factor = 0.25F;
        break;
    default:
        return 0;
    }
    // The slider clamps to its range; its notification applies the interval.
    SetTrackbarPos(GetWindow(), kSlider,
                   static_cast<LONG>(EVENTSYSTEM().GetTimerInterval() * 1000.0F * factor));
    return 1;
}
