#pragma once
// The game, login-screen and user links of the online managers as a test sees them: each call
// is recorded as a line, and the state name answered is the test's.
#include "online/OnlineServices.h"

#include <string>
#include <vector>

class RecordingOnlineLinks final : public OnlineGameLink, public GuiLoginLink, public ActiveUserLink
{
public:
    String state = "login";
    std::vector<std::string> calls;
    String GetCurrentStateName() const override { return state; }
    void SetLocationState(std::string_view name) override
    {
        calls.push_back("SetLocationState " + std::string(name));
    }
    void Deselect() override { calls.push_back("Deselect"); }
    void ShowLogin() override { calls.push_back("ShowLogin"); }
    void SetActiveUserId(uint32_t id) override
    {
        calls.push_back("SetActiveUserId " + std::to_string(id));
    }
    // Installs the links in ONLINESERVICES().
    void Install()
    {
        OnlineServices& services = ONLINESERVICES();
        services.game = this;
        services.login = this;
        services.users = this;
    }
};
