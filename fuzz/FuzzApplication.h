#pragma once
// An application without a game, for the targets that drive the frame's own
// readers.

#include "app/Application.h"
#include "core/files/IniFile.h"

namespace fuzzing {
class FuzzApplication : public Application
{
public:
    FuzzApplication() : Application(u"Application") {}
    void SetupGameCallbacks() override {}
    bool InitializeGame() override { return true; }
    void ShutdownGame() override {}
    WString GetVersionText() const override { return GetApplicationVersion(); }
    void ReadSettings(IniFile&) override {}
    void Draw() override {}
    bool GetTestLocation(WString&) override { return false; }
    void AddApplicationStates() override {}
    void ActivateDLC(std::u16string_view) override {}
    void GetDLCNames(WStringList&) const override {}
};
} // namespace fuzzing
