#include "TradeScreenFixture.h"

#include "gui/Text.h"
#include "objects/Keywords.h"
#include "panels/GuiFrontMenu.h"
#include "panels/GuiObjectListEntry.h"
#include "platform/win32/Utf.h"
#include "screens/ScreenSingleton.h"
#include "support/FakeParkServices.h"
#include "support/ShippedRecords.h"
#include "tradescreens/GuiAnimalList.h"
#include "tradescreens/GuiBuildoptions.h"
#include "tradescreens/GuiBuildoptionsSub.h"
#include "tradescreens/GuiCustomize.h"
#include "tradescreens/GuiFacilityList.h"
#include "tradescreens/GuiGoods.h"
#include "tradescreens/GuiInventory.h"
#include "tradescreens/GuiNewsList.h"
#include "tradescreens/GuiPlantList.h"
#include "tradescreens/GuiShop.h"
#include "tradescreens/GuiShopOpen.h"
#include "tradescreens/GuiStaffList.h"
#include "tradescreens/GuiUpgrades.h"
#include "tradescreens/GuiVisitorList.h"

namespace {

// The game's own layers "inventory" and "shopping" and its texts.
class ShippedTradeScreensTest : public tradetest::TradeScreenTest
{
protected:
    void SetUp() override
    {
        TradeScreenTest::SetUp();
        application.index.m_roots.push_back(ShippedWidePath("init/menu"));
        application.index.Rebuild();
        ASSERT_TRUE(LANGUAGE().Load(u"en", {ShippedWidePath("text")}, false));
    }
    void TearDown() override
    {
        Singleton<GuiInventory>::Destroy();
        Singleton<GuiShop>::Destroy();
        Singleton<GuiBuildoptionsSub>::Destroy();
        Singleton<GuiBuildoptions>::Destroy();
        Singleton<GuiShopOpen>::Destroy();
        Singleton<GuiAnimalList>::Destroy();
        Singleton<GuiFacilityList>::Destroy();
        Singleton<GuiPlantList>::Destroy();
        Singleton<GuiVisitorList>::Destroy();
        Singleton<GuiNewsList>::Destroy();
        Singleton<GuiStaffList>::Destroy();
        Singleton<GuiGoods>::Destroy();
        Singleton<GuiUpgrades>::Destroy();
        Singleton<GuiFrontMenu>::Destroy();
        Singleton<GuiCustomize>::Destroy();
        TradeScreenTest::TearDown();
    }

    FakeParkServices fakes;
};

TEST_F(ShippedTradeScreensTest, TheShippedLayersHoldEveryWidgetTheirScreensNeed)
{
    ASSERT_TRUE(GUIINVENTORY().LoadLayer(false));
    EXPECT_TRUE(GUIINVENTORY().IsInitialised());
    EXPECT_EQ(GUIINVENTORY().GetItemNameText()->GetText(), u"No item selected");
    ASSERT_TRUE(GUISHOP().LoadLayer(false));
    EXPECT_TRUE(GUISHOP().IsInitialised());
    ASSERT_TRUE(GUIBUILDOPTIONS().LoadLayer(false));
    ASSERT_TRUE(GUIBUILDOPTIONSSUB().LoadLayer(false));
    GUIBUILDOPTIONS().SelectCategory(u"deco", false, false);
    EXPECT_TRUE(GUIBUILDOPTIONS().IsShown());
    EXPECT_EQ(GUIBUILDOPTIONSSUB().GetColumns(), 3);
    ASSERT_TRUE(GUICUSTOMIZE().LoadLayer(false));
    EXPECT_EQ(GUICUSTOMIZE().GetItemNameText()->GetText(), u"No item selected");
    for (const std::string& entry : log.debugs)
    {
        EXPECT_EQ(entry.find("Gui problem"), std::string::npos) << entry;
        EXPECT_EQ(entry.find("dim in both directions"), std::string::npos) << entry;
    }
}

TEST_F(ShippedTradeScreensTest, TheShippedListLayersBuildEveryList)
{
    for (GuiAppContainer* list : std::initializer_list<GuiAppContainer*>{
             &GUIANIMALLIST(), &GUIFACILITYLIST(), &GUIPLANTLIST(), &GUIVISITORLIST(),
             &GUINEWSLIST(), &GUISTAFFLIST(), &GUIGOODS(), &GUIUPGRADES()})
    {
        SCOPED_TRACE(platform::Utf16ToUtf8(list->GetLayerName()));
        ASSERT_TRUE(list->LoadLayer(false));
        EXPECT_TRUE(list->IsInitialised());
    }
    // The row layer builds too: the visitor list's row for a visitor it scans.
    GAMEOBJECTMANAGER().AddCategoryFlag(VISITOR);
    GameObjectPtr visitor(new GameObject(u"guest", u"visitor"));
    visitor->id = 500;
    visitor->AddVariable<bool>("visitor", true);
    visitor->AddVariable<bool>("active", true);
    ASSERT_TRUE(GAMEOBJECTMANAGER().AddObject(visitor));
    GUIVISITORLIST().Refresh();
    ASSERT_EQ(GUIVISITORLIST().GetRows().size(), 1u);
    EXPECT_TRUE(GUIVISITORLIST().GetRows().front()->IsInitialised());
    GAMEOBJECTMANAGER().AddCategoryFlag(STAFF);
    GameObjectPtr staff(new GameObject(u"gardener", u"staff"));
    staff->id = 501;
    staff->AddVariable<bool>("staff", true);
    staff->AddVariable<bool>("active", true);
    ASSERT_TRUE(GAMEOBJECTMANAGER().AddObject(staff));
    GUISTAFFLIST().Refresh();
    ASSERT_EQ(GUISTAFFLIST().GetRows().size(), 1u);
    EXPECT_TRUE(GUISTAFFLIST().GetRows().front()->IsInitialised());
    GAMEOBJECTMANAGER().ClearCategoryFlags();
}

} // namespace
