#pragma once
// What the login screen asks of the online client's connection manager: the
// login request, the login service's address for the failure text, and the
// failure shown in its message box (which also returns to the login state).

#include "core/Strings.h"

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
};
