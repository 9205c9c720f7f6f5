#pragma once
// What the application frame asks of an application state. The game's states
// derive from it; the application's registry refers to them without owning them.

#include "core/Strings.h"

class ApplicationState
{
public:
    virtual ~ApplicationState() = default;
    virtual void Tick() = 0;
    virtual void Enter(const String& oldName) = 0;
    virtual void Leave(const String& newName, bool flag) = 0;
    // Load-bar steps of entering and of leaving.
    virtual int GetEnterSteps() const { return 2; }
    virtual int GetLeaveSteps() const { return 1; }
    virtual void Release() = 0;
    // The level a location state shows; other states ignore it.
    virtual void SetLocation(const WString& /*location*/) {}
};
