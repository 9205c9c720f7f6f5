#pragma once
// What the login screen needs of the online client connection.

#include "core/Strings.h"

class ClientConnectionManagerLink
{
public:
    virtual ~ClientConnectionManagerLink() = default;

    // True when the connection settings report the connection as available.
    virtual bool Login(const String& userName, const String& password) = 0;
    // The login service's address as "a.b.c.d:port".
    virtual String GetServiceAddressText() const = 0;
    // Shows the text captioned "LoginError", shuts the connection down and
    // returns to the login screen.
    virtual void ShowLoginError(const WString& text) = 0;
};
