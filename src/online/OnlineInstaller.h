#pragma once
// The online roles: the client's session, or the location service with the
// login service it hosts, whose accounts live in the user's data folder under
// "server". While a role runs, the terrain edits are sent to its peers.

class TerraformSystem;

class OnlineInstaller
{
public:
    static void Install(TerraformSystem& terraform);
};
