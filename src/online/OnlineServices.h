#pragma once
// The services of higher layers that the online managers call: the game's states and
// selection, the login screen, the user manager's active user, the world's scenery and the chat
// window's session; and the client's connection manager while the client role runs. The
// composition root installs them; a missing one logs "<service> not available" once and its step
// goes on.

#include "core/Singleton.h"
#include "core/Strings.h"

#include <cstdint>
#include <string_view>

class ChatSession;
class ClientConnectionManagerLink;
class LocationSceneryLink;

class OnlineGameLink
{
public:
    virtual ~OnlineGameLink() = default;
    virtual String GetCurrentStateName() const = 0;
    // Switches the application to the location state of the name.
    virtual void SetLocationState(std::string_view name) = 0;
    virtual void Deselect() = 0;
};

class GuiLoginLink
{
public:
    virtual ~GuiLoginLink() = default;
    // Shows the login screen again.
    virtual void ShowLogin() = 0;
};

class ActiveUserLink
{
public:
    virtual ~ActiveUserLink() = default;
    virtual void SetActiveUserId(uint32_t userId) = 0;
};

struct OnlineServices
{
    OnlineGameLink* game = nullptr;
    GuiLoginLink* login = nullptr;
    ActiveUserLink* users = nullptr;
    // The exterior textures and water look a location carries to its clients.
    LocationSceneryLink* scenery = nullptr;
    // Shows the chat lines other users send; none drops them.
    ChatSession* chat = nullptr;
    // Filled while the client role runs.
    ClientConnectionManagerLink* clientConnection = nullptr;

    // The installed link, or null after logging "<name> not available" once per name.
    template <typename T> T* Get(T* link, std::string_view name) const
    {
        if (!link)
        {
            ReportMissing(name);
        }
        return link;
    }

private:
    static void ReportMissing(std::string_view name);
};

inline OnlineServices& ONLINESERVICES()
{
    return Singleton<OnlineServices>::Instance();
}
