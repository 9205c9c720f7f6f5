#include "TradeScreenFixture.h"

#include "gui/widgets/Text.h"
#include "objects/Keywords.h"
#include "panels/menus/GuiFrontMenu.h"
#include "panels/objectlist/GuiObjectListEntry.h"
#include "platform/win32/Utf.h"
#include "screens/ScreenSingleton.h"
#include "support/FakeParkServices.h"
#include "support/ShippedRecords.h"
#include "tradescreens/buildmenu/GuiBuildoptions.h"
#include "tradescreens/buildmenu/GuiBuildoptionsSub.h"
#include "tradescreens/buildmenu/GuiCustomize.h"
#include "tradescreens/parklists/GuiAnimalList.h"
#include "tradescreens/parklists/GuiFacilityList.h"
#include "tradescreens/parklists/GuiNewsList.h"
#include "tradescreens/parklists/GuiPlantList.h"
#include "tradescreens/parklists/GuiStaffList.h"
#include "tradescreens/parklists/GuiVisitorList.h"
#include "tradescreens/trade/GuiGoods.h"
#include "tradescreens/trade/GuiInventory.h"
#include "tradescreens/trade/GuiShop.h"
#include "tradescreens/trade/GuiShopOpen.h"
#include "tradescreens/trade/GuiUpgrades.h"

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
    GuiInventory& inventory = ScreenSingleton<GuiInventory>();
    ASSERT_TRUE(inventory.LoadLayer(false));
    EXPECT_TRUE(inventory.IsInitialised());
    EXPECT_EQ(inventory.GetItemNameText()->GetText(), u"No item selected");
    ASSERT_TRUE(ScreenSingleton<GuiShop>().LoadLayer(false));
    EXPECT_TRUE(ScreenSingleton<GuiShop>().IsInitialised());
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
