#pragma once
// The one concrete application: its own start-up after the frame's, its
// shutdown, the frame's update and draw, the add-on names, the application
// states with the hooks of every state change, and the switch between
// locations. It answers park objects' questions about the current location.

#include "app/Application.h"
#include "app/SaveOutcome.h"
#include "game/input/ObjectAction.h"
#include "park/online/LocationStatesLink.h"

#include <cstdint>

struct EventData;

class NiCamera;

class Game : public Application, public LocationStatesLink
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
    // Asks for a name in the first save folder, offering the park's name,
    // and saves the location with the player's quests there; the avatar then
    // resumes from that save on the next start. The chosen name; empty when
    // the GUI cannot ask, the player cancelled or the save failed.
    WString SaveGame();
    // The same save, telling a cancelled dialog from a failed save (a GUI that
    // cannot ask counts as failed); the chosen name in name once saved.
    SaveOutcome SaveGameWithOutcome(WString& name) override;
    // The next start of the game resumes the save at that path through the test state.
    void StoreSavedLocation(const WString& path);
    bool GetTestLocation(WString& location) override;
    // Registers the fifteen states in table order.
    void AddApplicationStates() override;
    void ActivateDLC(std::u16string_view name) override;
    void GetDLCNames(WStringList& names) const override;
    int GetDLCCount() const override { return 1; }
    const char16_t* GetDLCName(int index) const override;

    // The icon file named after the application, else "Game.ico", as the
    // window's class icon; true when an icon was set before.
    bool SetIcon(std::u16string_view name) override;

    uint32_t GetAddOnFlags() const { return m_addOnFlags; }

    // The one way the game's states and actions switch locations: the state
    // shows the location (a change of location forces the change even into
    // the current state) and creates the start quest when it is entered. The
    // avatar and its companion remember where they came from.
    void SetLocationState(const WString& location, const WString& startQuest,
                          std::string_view state, bool campaignMenu);

    // A portal's journey: the switch to its target, and the portal noted as
    // the way back into the location the player then is in.
    void TravelThroughPortal(const WString& location, const String& state, uint32_t portalId);
    // What the selection rules need of the running game.
    ObjectAction::SelectionContext GetSelectionContext() const;

    bool FindPortalId(const WString& location, const String& state,
                      uint32_t& portalId) const override;
    bool GetCurrentLocation(WString& location) const override;
    String GetCurrentStateName() const override;
    bool NamesLocationState(const String& name) const override;
    bool GetStateLocation(const String& stateName, WString& location) const override;

    // The settings file whose password is read; a password in a file others
    // can read is ignored.
    static constexpr char16_t kSettingsFile[] = u"settings/config.ini";

protected:
    // Refuses a mount's place without an animal companion, keeps the avatar's
    // location variables and tidies the in-game screens.
    bool MayChangeState(const String& requested, const String& current) override;
    // Reports the move to the quest system; always true.
    bool OnStateChanged(const String& newName, const String& oldName) override;

private:
    // Post-processing, then the selection outline, between two frames.
    static void DrawScreenPasses(NiDX9Renderer& renderer, NiCamera& camera);

    uint32_t m_addOnFlags = 0;
};
