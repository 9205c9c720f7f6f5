#pragma once
// An environment service's update on every tick of the event system's timer: registered under
// the service's name at most once, and removed by Remove (or never, when it was not registered).

#include "app/events/EventCallback.h"
#include "app/events/EventData.h"
#include "app/events/EventSystem.h"

#include <memory>
#include <string_view>

template <class T> class TimerUpdate
{
public:
    TimerUpdate(std::string_view name, T* owner, typename MethodEventCallback<T>::Method update)
        : m_name(name), m_owner(owner), m_update(update)
    {
    }

    void Register()
    {
        if (!m_registered)
        {
            m_registered = EVENTSYSTEM().AddCallback(
                m_name, std::make_unique<MethodEventCallback<T>>(m_owner, m_update), evtTimer, 0, 0,
                1, 1);
        }
    }

    void Remove()
    {
        if (m_registered)
        {
            EVENTSYSTEM().RemoveCallback(evtTimer, m_name);
            m_registered = false;
        }
    }

private:
    std::string_view m_name;
    T* m_owner;
    typename MethodEventCallback<T>::Method m_update;
    bool m_registered = false;
};
