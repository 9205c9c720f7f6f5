#pragma once
// The periodic check of a watch objective: a timer callback of the event
// system under a name unique to the objective, running every interval ticks
// counted from its registration, removed again when the watch ends.

#include "app/events/EventCallback.h"
#include "core/Strings.h"

#include <cstdint>
#include <functional>
#include <memory>

class Objective;

class ObjectiveWatch
{
public:
    ObjectiveWatch() = default;
    ~ObjectiveWatch() { Stop(); }
    ObjectiveWatch(const ObjectiveWatch&) = delete;
    ObjectiveWatch& operator=(const ObjectiveWatch&) = delete;

    template <typename T>
    void Start(const String& name, T* target, bool (T::*check)(const EventData&), uint16_t interval)
    {
        Start(name, std::make_unique<MethodEventCallback<T>>(target, check), interval);
    }
    // Every interval ticks posts the objective to the quest system when the check holds;
    // the callback never ends the dispatch.
    void StartPosting(const String& name, Objective& objective, std::function<bool()> check,
                      uint16_t interval);
    void Stop();

    // A watch objective accepts only its own post: true, and the objective
    // fulfilled, when the event is the objective itself.
    static bool AcceptOwnPost(Objective& objective, const Objective& event);

private:
    void Start(const String& name, std::unique_ptr<EventCallback> callback, uint16_t interval);

    String m_sName;
    bool m_bRegistered = false;
};
