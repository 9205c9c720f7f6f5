#pragma once
// What the login screen and the chat window ask of the online client's
// connection manager: the login request, the login service's address for the
// failure text, the failure shown in its message box (which also returns to
// the login state), the user's name, the known locations, entering one, and
// the chat line sent to the other users.

#include "core/Strings.h"

#include <cstdint>
#include <map>
#include <string_view>

class ClientConnectionManagerLink
{
public:
    virtual ~ClientConnectionManagerLink() = default;

    // True when the connection is available and the login goes on.
    virtual bool Login(const String& userName, const String& password) = 0;
    // "<dotted IPv4 address>:<port>".
    virtual String GetServiceAddressText() const = 0;
    virtual void ShowLoginError(std::u16string_view text) = 0;

    // The name the user logged in with.
    virtual const String& GetUserName() const = 0;
    // Location id to name, as the login service listed them.
    virtual const std::map<uint32_t, WString>& GetLocationList() const = 0;
    virtual bool EnterLocation(uint32_t locationId) = 0;
    virtual bool EnterLocationByName(const WString& name) = 0;
    // False when not logged in or too long.
    virtual bool SendChat(const String& text) = 0;
};
