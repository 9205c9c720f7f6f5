#pragma once
// "dseditor": switches the level editor into its DS editing mode and opens its
// dialog opener and DS dialog; leaving ends the mode and keeps the dialogs.

#include "app/ApplicationState.h"
#include "core/Singleton.h"

class StateDSEditor : public ApplicationState
{
public:
    StateDSEditor() : ApplicationState("dseditor") {}
    void Enter(const String& previous) override;
    void Leave(const String& next, bool flag) override;
};

inline StateDSEditor& STATEDSEDITOR()
{
    return Singleton<StateDSEditor>::Instance();
}
