#pragma once
// The one concrete application: its own start-up after the frame's, its
// shutdown, the frame's update and draw, and the add-on names.

#include "app/Application.h"

#include <cstdint>

struct EventData;

class Game : public Application
{
public:
    static constexpr char16_t kAddOnName[] = u"qx1-dlc-1";

    Game();

    void SetupGameCallbacks() override;
    bool InitializeGame() override;
    void ShutdownGame() override;
    WString GetVersionText() const override { return GetApplicationVersion(); }
    int GetLoadSteps() const override { return 29; }
    void ReadSettings(IniFile& settings) override;
    bool IsDeveloperMode() const override { return HasSpecialFlag(kFlagDeveloperGame); }
    bool NeedsDataFileCheck() const override { return !IsDeveloperMode(); }
    bool NeedsCastCheck() const override { return !IsDeveloperMode(); }
    void Update() override;
    void Draw() override;
    // The per-frame graphics update; always false.
    bool UpdateGraphic(const EventData& event);
    bool GetTestLocation(WString& location) override;
    void AddApplicationStates() override {}
    void ActivateDLC(std::u16string_view name) override;
    void GetDLCNames(WStringList& names) const override;
    int GetDLCCount() const override { return 1; }
    const char16_t* GetDLCName(int index) const override;

    // The icon file named after the application, else "Game.ico", as the
    // window's class icon; true when an icon was set before.
    bool SetIcon(std::u16string_view name) override;

    uint32_t GetAddOnFlags() const { return m_addOnFlags; }

    // The settings file whose password is read; a password in a file others
    // can read is ignored.
    static constexpr char16_t kSettingsFile[] = u"settings/config.ini";

private:
    uint32_t m_addOnFlags = 0;
};
