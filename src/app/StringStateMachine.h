#pragma once
// Keeps the current, previous and requested state names and performs a
// requested change once per timer tick: it asks the permission hook, leaves
// the old state, enters the new one and logs the change with its duration.

#include "core/Strings.h"

#include <string_view>

class StringStateMachine
{
public:
    explicit StringStateMachine(std::string_view initialState);
    virtual ~StringStateMachine();

    // Takes effect at the next ChangeState; the name is not checked.
    void RequestState(std::string_view name, bool force);
    // The per-tick step.
    void ChangeState();
    // Leaves the current state without entering another (shutdown).
    void LeaveCurrentState();

    const String& GetCurrentState() const { return m_currentState; }
    const String& GetPreviousState() const { return m_previousState; }
    const String& GetRequestedState() const { return m_requestedState; }

protected:
    virtual void TickState() = 0;
    virtual void LeaveState(const String& oldName, const String& newName) = 0;
    virtual void EnterState(const String& newName, const String& oldName) = 0;
    virtual bool MayChangeState(const String& newName, const String& currentName);
    // Its result is not used.
    virtual bool OnStateChanged(const String& newName, const String& oldName);

private:
    String m_currentState;
    String m_previousState;
    String m_requestedState;
    bool m_force = false;
};
