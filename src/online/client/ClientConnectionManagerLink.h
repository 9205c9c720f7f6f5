#pragma once
// The online client's connection manager as the rest of the program reaches it while the
// client role runs: the login screen's request, the login service's address for the failure
// text, the failure shown in its message box (which also returns to the login state), the
// user's name and id, the known locations, entering one and finishing its entry, the chat
// line sent to the other users, the location service the client's location talks to, the
// connection and its timed work for the session recording and the developer actions, and the
// round-trip figures.

#include "core/Strings.h"

#include <cstdint>
#include <map>
#include <string_view>

class NetConnection;

class ClientConnectionManagerLink
{
public:
    virtual ~ClientConnectionManagerLink() = default;

    // True when the connection is available and the login goes on.
    virtual bool Login(const String& userName, const String& password) = 0;
    // "<dotted IPv4 address>:<port>".
    virtual String GetServiceAddressText() const = 0;
    // Ends the session with the message in a message box and returns to the login state.
    virtual void Abort(std::u16string_view message) = 0;

    // The name the user logged in with.
    virtual const String& GetUserName() const = 0;
    // The id the login service gave the user; 0 while logged out.
    virtual uint32_t GetUserId() const = 0;
    // Location id to name, as the login service listed them.
    virtual const std::map<uint32_t, WString>& GetLocationList() const = 0;
    // Whether the list holds the location, compared without regard to case.
    virtual bool FindLocation(const String& name) const = 0;
    virtual bool EnterLocation(uint32_t locationId) = 0;
    virtual bool EnterLocationByName(const WString& name) = 0;
    // The location entered has been built: no entry is pending any more.
    virtual void ClearEnteringLocationId() = 0;
    // False when not logged in or too long.
    virtual bool SendChat(const String& text) = 0;

    // The location service that the entered location's messages are addressed to.
    virtual uint32_t GetLocationServiceAddress() const = 0;
    virtual uint16_t GetLocationServicePort() const = 0;
    // The client's connection; null until the role's start made it.
    virtual NetConnection* GetConnection() const = 0;
    // Registers the timed session work (transport and pings) again; nothing without a
    // connection.
    virtual void RegisterTimedUpdate() = 0;
    // The round-trip figures start again.
    virtual void ResetRoundTrips() = 0;
};
