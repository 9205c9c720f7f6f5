#include "quest/objectives/ObjectiveWatch.h"

#include "app/events/EventData.h"
#include "app/events/EventSystem.h"
#include "quest/Objective.h"

void ObjectiveWatch::Start(const String& name, std::unique_ptr<EventCallback> callback,
                           uint16_t interval)
{
    Stop();
    m_sName = name;
    m_bRegistered =
        EVENTSYSTEM().AddCallback(m_sName, std::move(callback), evtTimer, 0, 0, interval, 0);
}

void ObjectiveWatch::Stop()
{
    if (m_bRegistered)
    {
        EVENTSYSTEM().RemoveCallback(evtTimer, m_sName);
        m_bRegistered = false;
    }
}

bool ObjectiveWatch::AcceptOwnPost(Objective& objective, const Objective& event)
{
    if (&event != &objective)
    {
        return false;
    }
    objective.SetFulfilled(true);
    return true;
}
