#pragma once
// The online client's connection manager as the login screen and the chat
// window use it: records logins, failures, entered locations and chat lines.

#include "online/client/ClientConnectionManagerLink.h"

#include <string>
#include <vector>

namespace screentest {

class FakeClientConnection final : public ClientConnectionManagerLink
{
public:
    bool Login(const String& name, const String& password) override
    {
        logins.push_back(std::string(name.c_str()) + "/" + password.c_str());
        return accept;
    }
    String GetServiceAddressText() const override { return "10.0.0.7:4711"; }
    void ShowLoginError(std::u16string_view text) override { errors.emplace_back(text); }
    const String& GetUserName() const override { return userName; }
    const std::map<uint32_t, WString>& GetLocationList() const override { return locations; }
    bool EnterLocation(uint32_t id) override
    {
        entered.push_back(id);
        return true;
    }
    bool EnterLocationByName(const WString& name) override
    {
        for (const auto& [id, known] : locations)
        {
            if (known == name)
            {
                return EnterLocation(id);
            }
        }
        return false;
    }
    // Records the lines it takes; with chatDown it takes none.
    bool SendChat(const String& text) override
    {
        if (chatDown)
        {
            return false;
        }
        sent.emplace_back(text.c_str());
        return true;
    }

    bool accept = false;
    bool chatDown = false;
    String userName;
    std::map<uint32_t, WString> locations;
    std::vector<std::string> logins;
    std::vector<WString> errors;
    std::vector<uint32_t> entered;
    std::vector<std::string> sent;
};

} // namespace screentest
