/*
 * Runs a state change in two phases: a request only records the wanted name, and the next per-tick
 * call carries it out through the hooks of the derived class. The order is permission, leaving,
 * the switch of the current name, entering, the notification and then the tick of the new state. A
 * refused change puts the requested name back to the current one and skips the tick for that call.
 */
#include "app/StringStateMachine.h"

#include "core/ErrorImpl.h"

#include <chrono>

namespace {
ErrorImpl& StringStateMachineLog(uint32_t line)
{
    return ERRORLOG().At(u"Source\\StringStateMachine", line);
}
} // namespace

// All three names start equal, so without a request the first ChangeState only ticks; EnterState
// is not called for the initial state.
StringStateMachine::StringStateMachine(std::string_view initialState)
    : m_currentState(initialState), m_previousState(initialState), m_requestedState(initialState)
{
}

StringStateMachine::~StringStateMachine() = default;

void StringStateMachine::RequestState(std::string_view name, bool force)
{
    m_requestedState = String(name);
    m_force = force;
}

bool StringStateMachine::MayChangeState(const String&, const String&)
{
    return true;
}

bool StringStateMachine::OnStateChanged(const String&, const String&)
{
    return true;
}

void StringStateMachine::ChangeState()
{
    // Force lets a state be left and entered again under its own name.
    if (m_requestedState == m_currentState && !m_force)
    {
        TickState();
        return;
    }
    StringStateMachineLog(__LINE__).Console("Perform state change to state #", m_requestedState);
    const auto started = std::chrono::steady_clock::now();
    if (!MayChangeState(m_requestedState, m_currentState))
    {
        StringStateMachineLog(__LINE__).Console("Perform state change to state # failed",
                                                m_requestedState);
        m_requestedState = m_currentState;
        return;
    }
    // Copies: the hooks may request the next state while they run.
    const String requested = m_requestedState;
    m_previousState = m_currentState;
    LeaveState(m_previousState, requested);
    // The name switches between the two hooks: LeaveState still sees the old state as current,
    // EnterState already the new one.
    m_currentState = requested;
    EnterState(requested, m_previousState);
    OnStateChanged(requested, m_previousState);
    m_force = false;
    StringStateMachineLog(__LINE__).Console("Perform state change to state # succeed",
                                            m_currentState);
    const std::chrono::duration<float> elapsed = std::chrono::steady_clock::now() - started;
    StringStateMachineLog(__LINE__).Console("State - changed state/location in # s",
                                            elapsed.count());
    TickState();
}

void StringStateMachine::LeaveCurrentState()
{
    // The empty name tells the hooks that no state follows.
    m_requestedState.clear();
    if (!MayChangeState(m_requestedState, m_currentState))
    {
        StringStateMachineLog(__LINE__).Console("Perform state change to state # failed",
                                                m_requestedState);
        m_requestedState = m_currentState;
        return;
    }
    m_previousState = m_currentState;
    LeaveState(m_previousState, m_requestedState);
}
