#pragma once
// The online roles: the client's session, or the location service with the
// login service it hosts, whose accounts live in the user's data folder under
// "server".
class OnlineInstaller
{
public:
    static void Install();
};
