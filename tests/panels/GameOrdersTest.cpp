#include "panels/GameOrders.h"
#include "buildmode/BuildSystemImpl.h"
#include "core/Singleton.h"
#include "game/LevelSettings.h"
#include "objects/GameObject.h"
#include "panels/PanelServices.h"
#include "panels/ShopLink.h"
#include "support/CapturedLog.h"

#include <gtest/gtest.h>

namespace {

class GameOrdersTest : public ::testing::Test
{
protected:
    CapturedLog log;
    GameOrders orders;

    void TearDown() override
    {
        Singleton<BuildSystemImpl>::Destroy();
        Singleton<LevelSettings>::Destroy();
    }
};

TEST_F(GameOrdersTest, TheForcedCursorIsTheWholePointUntilReleased)
{
    orders.SetForcedCursor(NiPoint3(4.0f, 5.0f, 6.0f), true);
    const std::optional<NiPoint3>& forced = BUILDSYSTEM().GetOverridePosition();
    ASSERT_TRUE(forced.has_value());
    EXPECT_EQ(forced->x, 4.0f);
    EXPECT_EQ(forced->y, 5.0f) << "the ground point keeps both ground coordinates";
    EXPECT_EQ(forced->z, 6.0f);

    orders.SetForcedCursor(NiPoint3(4.0f, 5.0f, 6.0f), false);
    EXPECT_FALSE(BUILDSYSTEM().GetOverridePosition().has_value());
}

TEST_F(GameOrdersTest, DisposalFollowsTheLevelsOption)
{
    EXPECT_TRUE(orders.IsDisposalAllowed());
    LEVELSETTINGS().options.disposalEnabled = false;
    EXPECT_FALSE(orders.IsDisposalAllowed());
}

TEST_F(GameOrdersTest, AnObjectOutsideTheParkHasABlockedFootprint)
{
    const GameObjectPtr stray(new GameObject(u"thing", u"test"));
    stray->id = 4711;
    EXPECT_TRUE(orders.IsFootprintBlocked(*stray));
    EXPECT_FALSE(orders.FindObjectAhead(GameObjectPtr(), "", 10.0f, 1.0f, 3, true));
}

TEST_F(GameOrdersTest, OrdersTheGameLacksAreReportedOnceEachAndAnswerNo)
{
    EXPECT_FALSE(orders.StartRailAt(GameObjectPtr()));
    EXPECT_FALSE(orders.StartRailAt(GameObjectPtr()));
    orders.AcceptSaleOffer(GameObjectPtr());
    EXPECT_EQ(log.console, (std::vector<std::string>{"game order StartRailAt not available",
                                                     "game order AcceptSaleOffer not available"}));
}

class RecordingShop final : public ShopLink
{
public:
    void Open(uint32_t objectId, uint32_t avatarId) override
    {
        opened.emplace_back(objectId, avatarId);
    }
    std::vector<std::pair<uint32_t, uint32_t>> opened;
};

TEST_F(GameOrdersTest, TheShopOpensThroughItsSlotForTheTraderAndTheAvatar)
{
    orders.OpenShop(7, 9);
    EXPECT_EQ(log.console, std::vector<std::string>{"GUISHOP not available"});
    RecordingShop shop;
    PANELSERVICES().shop = &shop;
    orders.OpenShop(7, 9);
    PANELSERVICES().Clear();
    EXPECT_EQ(shop.opened, (std::vector<std::pair<uint32_t, uint32_t>>{{7, 9}}));
}

} // namespace
