#pragma once
// An application state that stands for a place in the game world. It keeps
// the location it shows and the location file behind it, loads that file when
// it is entered from another location, restores and stores the active user's
// profile around the move, starts a pending quest, and keeps the portals that
// lead from one location to another. Derived states add their own behaviour
// through the after-enter and before-leave hooks.

#include "app/ApplicationState.h"
#include "core/Strings.h"

#include <cstdint>
#include <map>
#include <string_view>

class LoadBarLink;

class LocationState : public ApplicationState
{
public:
    static constexpr char16_t kLocationExtension[] = u".loc";

    explicit LocationState(std::string_view name);

    void Enter(const String& previous) override;
    void Leave(const String& next, bool flag) override;
    // A plain name gets the ".loc" file; a name with ".loc" is the file and
    // its lower-cased base name is the location. A name that would leave the
    // game's folders is refused and changes nothing.
    void SetLocation(const WString& name) override;

    const WString& SetStartQuest(const WString& quest);
    virtual void AfterEnter(const String& /*previous*/, bool /*changed*/) {}
    virtual void BeforeLeave(const String& /*next*/) {}

    // The portal through which the player arrives at targetLocation in
    // targetState, from this state's location.
    void RegisterPortal(const WString& targetLocation, std::string_view targetState,
                        uint32_t portalId);
    // 0 when none was registered.
    uint32_t FindPortal(const WString& targetLocation, std::string_view targetState) const;

    const WString& GetLocationName() const { return m_locationName; }
    const WString& GetLocationFileName() const { return m_locationFileName; }
    const WString& GetStartQuest() const { return m_startQuest; }

    // Whether a location name from data, a save, a peer or the settings stays
    // inside the game's folders: a relative name that never climbs out of the
    // folder it is joined to, or an absolute path inside a level folder, a save
    // folder or the active user's own folder (a resumed or free-play save).
    static bool StaysInGameFolders(std::u16string_view name);

    // The load bar; without one, logs under the source, asks the application
    // to quit and returns null. Every state's enter and leave checks it.
    static LoadBarLink* LoadBarOrQuit(std::u16string_view source);
    static void Step(LoadBarLink* loadBar, std::u16string_view key);

protected:
    // Loads the file from the first level folder that can; logs when none can.
    static bool LoadFromLevelFolders(const WString& file);
    // Tells the player that the location could not be loaded and goes back
    // to the state before, which keeps showing the world still in memory.
    void ReturnAfterFailedLoad(const String& previous);
    // Sets the location without the checks of SetLocation.
    void AssignLocation(const WString& name, const WString& file);
    void SetLocationName(const WString& name) { m_locationName = name; }

private:
    using PortalMap = std::map<WString, uint32_t, std::less<>>;

    WString m_locationName;
    WString m_locationFileName;
    WString m_startQuest;
    // The location of the last completed enter: what a failed load falls back to.
    WString m_shownLocationName;
    WString m_shownLocationFileName;
    std::map<WString, PortalMap, std::less<>> m_portals;
};

// Whether the name is one of the states that stand for a location of the
// avatar; exact and case-sensitive. Not every such name has a state.
bool IsLocationStateName(std::string_view name);

// False only when both names are registered location states, different
// objects, with equal location names.
bool LocationChanged(std::string_view first, std::string_view second);

// The registered state of that name when it is a location state; else null.
LocationState* FindLocationState(std::string_view name);
