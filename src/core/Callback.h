#pragma once
// Callback objects: an operation bound to a target object that can be invoked
// and compared with another callback. The registry destroys services through
// them; events, options and GUI handlers keep them too.

class Callback
{
public:
    virtual ~Callback() = default;
    virtual void Invoke() = 0;
    // Equal when both call the same function on the same target.
    virtual bool IsEqual(const Callback& other) const = 0;
};

// Calls a function with a target object.
template <typename T> class MethodCallback final : public Callback
{
public:
    using Function = void (*)(T*);

    MethodCallback(T* target, Function function) : m_target(target), m_function(function) {}

    void Invoke() override { m_function(m_target); }

    bool IsEqual(const Callback& other) const override
    {
        const auto* same = dynamic_cast<const MethodCallback*>(&other);
        return same && same->m_target == m_target && same->m_function == m_function;
    }

private:
    T* m_target;
    Function m_function;
};
