/*
 * Checks how the shared PanelServices object answers for slots that hold a panel link and for
 * slots that are empty. An empty slot gives nullptr, or id 0 for the animal selection, and writes
 * one console message however often it is asked. The tests put plain pointers to local objects
 * into the slots, and Clear drops these pointers together with the memory of which slots were
 * reported.
 */
#include "panels/PanelServices.h"
#include "panels/BuildMenuLink.h"
#include "panels/CategoryBarLink.h"
#include "panels/GuiAnimalListLink.h"
#include "panels/TradeShopLink.h"
#include "support/CapturedLog.h"

#include <gtest/gtest.h>

namespace {

class NullCategoryBar : public CategoryBarLink
{
public:
    void RefreshButtonStates() override {}
    void LeaveTradeState() override {}
};

class PanelServicesTest : public ::testing::Test
{
protected:
    // The services object is shared by the tests, so a pointer or a report left in it would change
    // what the next test sees.
    void TearDown() override { PANELSERVICES().Clear(); }
};

TEST_F(PanelServicesTest, EmptySlotsLogTheirNameOnceEach)
{
    CapturedLog log;
    PanelServices& services = PANELSERVICES();
    EXPECT_EQ(services.BuildMenu(), nullptr);
    EXPECT_EQ(services.BuildMenu(), nullptr);
    EXPECT_EQ(services.TradeShop(), nullptr);
    EXPECT_EQ(services.CategoryBar(), nullptr);
    // Four requests give three entries: the repeated BuildMenu() adds nothing, and the order is
    // that of the first requests.
    EXPECT_EQ(log.console, (std::vector<std::string>{"GUIBUILDOPTIONS not available",
                                                     "GUITRADESHOP not available",
                                                     "GUIFRONTENDBUILDOPTIONS not available"}));
}

TEST_F(PanelServicesTest, InstalledSlotIsAnsweredAndClearForgetsSlotsAndReports)
{
    CapturedLog log;
    NullCategoryBar bar;
    PanelServices& services = PANELSERVICES();
    EXPECT_EQ(services.TradeShop(), nullptr);
    services.categoryBar = &bar;
    EXPECT_EQ(services.CategoryBar(), &bar);

    services.Clear();
    EXPECT_EQ(services.CategoryBar(), nullptr);
    EXPECT_EQ(services.TradeShop(), nullptr);
    // The trade shop is reported twice because Clear lies between its two requests.
    EXPECT_EQ(log.console, (std::vector<std::string>{"GUITRADESHOP not available",
                                                     "GUIFRONTENDBUILDOPTIONS not available",
                                                     "GUITRADESHOP not available"}));
}

class OneAnimalList final : public GuiAnimalListLink
{
public:
    uint32_t GetSelectedAnimalId() const override { return 77; }
    void HideList() override {}
};

TEST_F(PanelServicesTest, TheAnimalListGivesItsSelectionOrNoAnimalWhenMissing)
{
    CapturedLog log;
    PanelServices& services = PANELSERVICES();
    EXPECT_EQ(services.SelectedAnimalId(), 0u);
    EXPECT_EQ(services.SelectedAnimalId(), 0u);
    EXPECT_EQ(log.console, (std::vector<std::string>{"animal list not available"}));

    OneAnimalList list;
    services.animalList = &list;
    EXPECT_EQ(services.SelectedAnimalId(), 77u);
}

} // namespace
