#pragma once
// What the application frame asks of an application state. The game's states
// derive from it; the application's registry refers to them without owning them.

#include "core/Strings.h"
#include "objects/GameObjectPtr.h"

#include <string_view>

class ApplicationState
{
public:
    explicit ApplicationState(std::string_view name) : m_stateName(name) {}
    virtual ~ApplicationState() = default;
    ApplicationState(const ApplicationState&) = delete;
    ApplicationState& operator=(const ApplicationState&) = delete;

    virtual void Tick() {}
    virtual void Enter(const String& oldName) = 0;
    virtual void Leave(const String& newName, bool flag) = 0;
    // Load-bar steps of entering and of leaving.
    virtual int GetEnterSteps() const { return 2; }
    virtual int GetLeaveSteps() const { return 1; }
    // Called when the application destroys its state registry.
    virtual void Release() {}
    // An object event for the state; the handle's reference ends with the call.
    virtual bool OnObjectEvent(GameObjectPtr /*object*/) { return false; }
    bool HandleObjectEvent(const GameObjectPtr& object) { return OnObjectEvent(object); }
    // The level a location state shows; other states ignore it.
    virtual void SetLocation(const WString& /*location*/) {}

    // The name the state is registered under.
    const String& GetStateName() const { return m_stateName; }

private:
    String m_stateName;
};
