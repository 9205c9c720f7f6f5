#pragma once
// Callback objects that pass one value to their target: the log's listeners
// and other handlers that receive a text or a value.

#include <utility>

template <typename Param> class Callback1Param
{
public:
    virtual ~Callback1Param() = default;
    virtual void Invoke(Param value) = 0;
    // Equal when both call the same operation on the same target.
    virtual bool IsEqual(const Callback1Param& other) const = 0;
};

// Calls a member function of a target object.
template <typename T, typename Param>
class MemberCallback1Param final : public Callback1Param<Param>
{
public:
    using Method = void (T::*)(Param);

    MemberCallback1Param(T* target, Method method) : m_target(target), m_method(method) {}

    void Invoke(Param value) override { (m_target->*m_method)(std::forward<Param>(value)); }

    bool IsEqual(const Callback1Param<Param>& other) const override
    {
        const auto* same = dynamic_cast<const MemberCallback1Param*>(&other);
        return same && same->m_target == m_target && same->m_method == m_method;
    }

private:
    T* m_target;
    Method m_method;
};
