#pragma once
// Callback objects that pass two values to their target and hand back its
// result: the subordination listeners, which receive a parent id and a child
// id and answer with a bool.

template <typename Result, typename A, typename B> class Callback2Param
{
public:
    virtual ~Callback2Param() = default;
    virtual Result Invoke(A a, B b) = 0;
};

// Calls a member function of a target object.
template <typename T, typename Result, typename A, typename B>
class MethodCallback2Param final : public Callback2Param<Result, A, B>
{
public:
    using Method = Result (T::*)(A, B);

    MethodCallback2Param(T* target, Method method) : m_target(target), m_method(method) {}

    Result Invoke(A a, B b) override { return (m_target->*m_method)(a, b); }

private:
    T* m_target;
    Method m_method;
};

// Calls a free function.
template <typename Result, typename A, typename B>
class FunctionCallback2Param final : public Callback2Param<Result, A, B>
{
public:
    using Function = Result (*)(A, B);

    explicit FunctionCallback2Param(Function function) : m_function(function) {}

    Result Invoke(A a, B b) override { return m_function(a, b); }

private:
    Function m_function;
};
