#pragma once
// Recording fakes of the build menu and the trade shop bar as the trade
// screens' bars reach them.

#include "panels/BuildMenuLink.h"
#include "panels/TradeShopLink.h"
#include "platform/win32/Utf.h"

#include <string>
#include <vector>

class FakeBuildMenu : public BuildMenuLink
{
public:
    bool shown = false;
    // No method changes this; a test sets it to imitate a menu on its way out.
    bool hiding = false;
    WString category;
    int32_t mode = kModeBuild;
    std::vector<std::string> calls;

    bool IsShown() const override { return shown; }
    bool IsHiding() const override { return hiding; }
    void Show() override
    {
        calls.push_back("Show");
        shown = true;
    }
    void Hide() override
    {
        calls.push_back("Hide");
        shown = false;
    }
    WString GetCategory() const override { return category; }
    int32_t GetMode() const override { return mode; }
    void SetMode(int32_t newMode, bool refresh) override
    {
        // For example, mode 2 with refresh is logged as "SetMode 2 refresh", without it as
        // "SetMode 2".
        calls.push_back("SetMode " + std::to_string(newMode) + (refresh ? " refresh" : ""));
        mode = newMode;
    }
    void SelectCategory(const WString& name, bool include, bool group) override
    {
        // The flags end the entry as two digits: include without group gives "10".
        calls.push_back("SelectCategory " + platform::Utf16ToUtf8(name) + " " +
                        std::to_string(include) + std::to_string(group));
        category = name;
        // Selecting a category also opens the menu, without a "Show" entry in the calls.
        shown = true;
    }
    void SelectFirstItem() override { calls.push_back("SelectFirstItem"); }
    void PlaceAnchorOn(const gui::Component& /*locator*/) override
    {
        calls.push_back("PlaceAnchorOn");
    }
};

class FakeTradeShop : public TradeShopLink
{
public:
    bool shopMode = false;
    std::vector<std::string> calls;

    bool IsShopMode() const override { return shopMode; }
    // Leaves shopMode as it is, so a test that needs shop mode sets the field itself.
    void SelectShop(const WString& category) override
    {
        calls.push_back("SelectShop " + platform::Utf16ToUtf8(category));
    }
    void LeaveTradeShopMode() override
    {
        calls.push_back("LeaveTradeShopMode");
        shopMode = false;
    }
};
