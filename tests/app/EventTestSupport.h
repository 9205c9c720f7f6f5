#pragma once
// Listeners that write down what they were called with, for the event tests.

#include "app/events/EventSystem.h"

#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

// A listener that records who was called with what, and answers as told.
class Recorder
{
public:
    struct Call
    {
        std::string who;
        EventData event;
        uint32_t tick;
    };
    std::vector<Call> calls;

    std::unique_ptr<EventCallback> Make(std::string who, bool handles,
                                        std::function<void()> also = nullptr)
    {
        return std::make_unique<Listener>(this, std::move(who), handles, std::move(also));
    }

    // The input records received, as (type, key, value), without timer and key-repeat events.
    std::vector<std::tuple<int32_t, int32_t, int32_t>> Input() const
    {
        std::vector<std::tuple<int32_t, int32_t, int32_t>> list;
        for (const Call& call : calls)
        {
            if (call.event.type != evtTimer && call.event.type != evtKeyRepeat)
            {
                list.emplace_back(call.event.type, call.event.key, call.event.value);
            }
        }
        return list;
    }

    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (const Call& call : calls)
        {
            names.push_back(call.who);
        }
        return names;
    }

private:
    class Listener final : public EventCallback
    {
    public:
        Listener(Recorder* owner, std::string who, bool handles, std::function<void()> also)
            : m_owner(owner), m_who(std::move(who)), m_handles(handles), m_also(std::move(also))
        {
        }
        bool Invoke(const EventData& event) override
        {
            m_owner->calls.push_back({m_who, event, EVENTSYSTEM().GetTicks()});
            if (m_also)
            {
                m_also();
            }
            return m_handles;
        }
        bool IsEqual(const EventCallback& other) const override { return &other == this; }

    private:
        Recorder* m_owner;
        std::string m_who;
        bool m_handles;
        std::function<void()> m_also;
    };
};

inline EventData Input(int32_t type, int32_t key, int32_t value = 0)
{
    EventData event;
    event.type = type;
    event.key = key;
    event.value = value;
    return event;
}

// Destroys the event system so that the next one starts with clock and ticks at zero.
inline EventSystem& FreshEventSystem()
{
    Singleton<EventSystem>::Destroy();
    return EVENTSYSTEM();
}
