#pragma once
// The online client's connection manager as the login screen and the chat
// window use it: records logins, failures, entered locations and chat lines.
// The session parts the screens do not use answer as a client without a
// connection.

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
    void Abort(std::u16string_view text) override { errors.emplace_back(text); }
    const String& GetUserName() const override { return userName; }
    uint32_t GetUserId() const override { return 0; }
    const std::map<uint32_t, WString>& GetLocationList() const override { return locations; }
    bool FindLocation(const String&) const override { return false; }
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
    void ClearEnteringLocationId() override {}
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
    uint32_t GetLocationServiceAddress() const override { return 0; }
    uint16_t GetLocationServicePort() const override { return 0; }
    NetConnection* GetConnection() const override { return nullptr; }
    void RegisterTimedUpdate() override {}
    void ResetRoundTrips() override {}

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
