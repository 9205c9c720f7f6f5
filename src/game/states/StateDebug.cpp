/*
 * Enters a fixed test location and switches the developer's texture view on and off around it,
 * saving the user's profile on the way out. The static helpers keep no state, so another state can
 * call them and pass its own source name for the log. The name kept by SetLocation is separate
 * from the file that Enter loads.
 */
#include "game/states/StateDebug.h"

#include "ai/AITime.h"
#include "app/Application.h"
#include "core/ErrorImpl.h"
#include "core/files/PathHelpers.h"
#include "game/level/LoadSaveImpl.h"
#include "game/links/DeveloperStatesLink.h"
#include "game/links/GameServices.h"
#include "game/states/LocationState.h"
#include "park/ParkServices.h"
#include "park/online/UserManagerLink.h"

namespace {
// The fixed test location of the debug state.
constexpr char16_t kDebugLocation[] = u"perftest.loc";
} // namespace

WString StateDebug::LocationWithExtension(const WString& name)
{
    WString extension;
    GetFileExtension(extension, name);
    // Searches within the extension: "camp" becomes "camp.loc", while "camp.loc" comes back as it
    // is.
    return extension.find(u"loc") == WString::npos ? name + u".loc" : name;
}

void StateDebug::SaveProfile(std::u16string_view source)
{
    LoadBarLink* loadBar = LocationState::LoadBarOrQuit(source);
    LocationState::Step(loadBar, u"SavingUserProfile");
    // A failed save is only logged, so the change of state goes on.
    if (!PARKSERVICES().users->SaveActiveUser())
    {
        ERRORLOG().At(source, __LINE__).Debug("Could not store user objects");
    }
}

bool StateDebug::LoadFromFirstLevelFolder(const WString& file)
{
    const Application* application = GetApplication();
    // Calling front() on an empty list is undefined, so having no level folder counts as a failed
    // load.
    if (!application || application->m_levelPathList.empty())
    {
        return false;
    }
    return LOADSAVE().LoadLocation(application->m_levelPathList.front(), file);
}

void StateDebug::SetLocation(const WString& name)
{
    m_locationName = LocationWithExtension(name);
}

void StateDebug::Enter(const String& /*previous*/)
{
    // A name set before entering is kept; otherwise it becomes "camp.loc".
    if (m_locationName.empty())
    {
        SetLocation(u"camp");
    }
    LoadBarLink* loadBar = LocationState::LoadBarOrQuit(kSource);
    LocationState::Step(loadBar, u"LoadingLocation");
    LoadFromFirstLevelFolder(kDebugLocation);
    AITIME().ticksPerTimerEvent = 0;
    if (DeveloperStatesLink* developer = GAMESERVICES().developer)
    {
        developer->ShowMirrorTextureView(true);
    }
}

void StateDebug::Leave(const String& /*next*/, bool /*flag*/)
{
    if (DeveloperStatesLink* developer = GAMESERVICES().developer)
    {
        developer->ShowMirrorTextureView(false);
    }
    SaveProfile(kSource);
}
