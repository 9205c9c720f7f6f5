#pragma once
// Callback objects of the event system: they receive the event record and
// answer whether they handled it, which ends that event's dispatch.

#include "app/events/EventData.h"

class EventCallback
{
public:
    virtual ~EventCallback() = default;
    virtual bool Invoke(const EventData& event) = 0;
    // Equal when both call the same function on the same target.
    virtual bool IsEqual(const EventCallback& other) const = 0;
};

// Calls a member function of a target object.
template <typename T> class MethodEventCallback final : public EventCallback
{
public:
    using Method = bool (T::*)(const EventData&);

    MethodEventCallback(T* target, Method method) : m_target(target), m_method(method) {}

    bool Invoke(const EventData& event) override { return (m_target->*m_method)(event); }

    bool IsEqual(const EventCallback& other) const override
    {
        const auto* same = dynamic_cast<const MethodEventCallback*>(&other);
        return same && same->m_target == m_target && same->m_method == m_method;
    }

private:
    T* m_target;
    Method m_method;
};

// Calls a free function.
class FunctionCallback1Param final : public EventCallback
{
public:
    using Function = bool (*)(const EventData&);

    explicit FunctionCallback1Param(Function function) : m_function(function) {}

    bool Invoke(const EventData& event) override { return m_function(event); }

    bool IsEqual(const EventCallback& other) const override
    {
        const auto* same = dynamic_cast<const FunctionCallback1Param*>(&other);
        return same && same->m_function == m_function;
    }

private:
    Function m_function;
};
