/*
 * Gives panel code three connected fakes and lets a test check the order of calls across them.
 * FakePanelLinks owns the journal and the fakes and puts their addresses into the services; the
 * fakes write to that one journal through references. Some calls also change the state that the
 * fakes report back, so panel code that asks again after an order sees its effect.
 */
#pragma once
// Recording fakes of the trade screens the panels reach through PANELSERVICES():
// the build menu, the trade shop bar and the build category bar. Each call is
// appended to one shared journal, as "BuildMenu::SetMode 8 1".

#include "gui/Component.h"
#include "panels/BuildMenuLink.h"
#include "panels/CategoryBarLink.h"
#include "panels/PanelServices.h"
#include "panels/TradeShopLink.h"
#include "platform/win32/Utf.h"

#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace paneltest {

using Journal = std::vector<std::string>;

class FakeBuildMenu final : public BuildMenuLink
{
public:
    explicit FakeBuildMenu(Journal& journal) : m_journal(journal) {}

    bool shown = false;
    // No call here changes this; a test sets it to present a menu that is still closing.
    bool hiding = false;
    WString category;
    int32_t mode = 0;

    bool IsShown() const override { return shown; }
    bool IsHiding() const override { return hiding; }
    void Show() override
    {
        m_journal.push_back("BuildMenu::Show");
        shown = true;
    }
    void Hide() override
    {
        m_journal.push_back("BuildMenu::Hide");
        // Cleared before onHide runs, so the callback already finds the menu closed, and what it
        // journals comes after the Hide line.
        shown = false;
        if (onHide)
        {
            onHide();
        }
    }
    // What the menu's own hide does besides closing (the shop's modes end the shop).
    std::function<void()> onHide;
    WString GetCategory() const override { return category; }
    int32_t GetMode() const override { return mode; }
    void SetMode(int32_t newMode, bool refresh) override
    {
        m_journal.push_back("BuildMenu::SetMode " + std::to_string(newMode) + " " +
                            std::to_string(refresh));
        // Only the mode changes. The refresh flag is journalled as 1 or 0, and the menu does not
        // open.
        mode = newMode;
    }
    void SelectCategory(const WString& name, bool include, bool group) override
    {
        m_journal.push_back("BuildMenu::SelectCategory " + platform::Utf16ToUtf8(name) + " " +
                            std::to_string(include) + " " + std::to_string(group));
        category = name;
        // Selecting a category also opens the menu, but without a BuildMenu::Show line; a test
        // that counts Show lines will not see this opening.
        shown = true;
    }
    void SelectFirstItem() override { m_journal.push_back("BuildMenu::SelectFirstItem"); }
    void PlaceAnchorOn(const gui::Component& locator) override
    {
        std::ostringstream text;
        // The line holds the locator's position and not its identity, so two locators at the same
        // place give the same text.
        text << "BuildMenu::PlaceAnchorOn " << locator.GetRelativeX() << ' '
             << locator.GetRelativeY();
        m_journal.push_back(text.str());
    }

private:
    Journal& m_journal;
};

class FakeTradeShop final : public TradeShopLink
{
public:
    explicit FakeTradeShop(Journal& journal) : m_journal(journal) {}

    // SelectShop does not set this, so a test that needs the shop mode switches it on itself;
    // LeaveTradeShopMode ends it.
    bool shopMode = false;
    bool IsShopMode() const override { return shopMode; }
    void SelectShop(const WString& category) override
    {
        m_journal.push_back("TradeShop::SelectShop " + platform::Utf16ToUtf8(category));
    }
    void LeaveTradeShopMode() override
    {
        m_journal.push_back("TradeShop::LeaveTradeShopMode");
        shopMode = false;
    }

private:
    Journal& m_journal;
};

class FakeCategoryBar final : public CategoryBarLink
{
public:
    explicit FakeCategoryBar(Journal& journal) : m_journal(journal) {}
    void RefreshButtonStates() override { m_journal.push_back("CategoryBar::RefreshButtonStates"); }
    void LeaveTradeState() override { m_journal.push_back("CategoryBar::LeaveTradeState"); }

private:
    Journal& m_journal;
};

// The three fakes installed in PANELSERVICES() for the life of the object.
struct FakePanelLinks
{
    FakePanelLinks()
    {
        PanelServices& services = PANELSERVICES();
        // Drops whatever was installed before, so a test has to set further services of its own
        // after making this object.
        services.Clear();
        services.buildMenu = &buildMenu;
        services.tradeShop = &tradeShop;
        services.categoryBar = &categoryBar;
    }
    // Runs before the members are destroyed, so the services no longer point to the fakes when
    // these go.
    ~FakePanelLinks() { PANELSERVICES().Clear(); }

    // Must stay the first member: members are built in this order and destroyed in reverse, so the
    // journal is there for as long as the fakes that refer to it.
    Journal journal;
    FakeBuildMenu buildMenu{journal};
    FakeTradeShop tradeShop{journal};
    FakeCategoryBar categoryBar{journal};
};

} // namespace paneltest
