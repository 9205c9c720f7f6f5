#pragma once
// The avatar's inventory as a build-menu list. Using an entry puts an actor or
// an item into the player's hand for placing, or pays a money gift into the
// park's deposit. In a campaign mission (all but "mission_04") every entry is
// locked and cannot be used.

#include "tradescreens/trade/GuiTradeDataProvider.h"

class GuiInventoryData : public GuiTradeDataProvider
{
public:
    static constexpr char16_t kUsableCampaignMission[] = u"mission_04";

    bool ActivateItem(const BuildItemRecord& record, bool& listChanged) override;
    bool IsObjectBuildable(GameObjectPtr /*object*/) override { return true; }

    // True while the running level is a campaign mission other than "mission_04".
    static bool IsCampaignLocked();

protected:
    std::vector<uint32_t> GetSourceIds() override;
    bool IsLocked(const GameObjectPtr& /*object*/) override { return IsCampaignLocked(); }

private:
    void PayMoneyGift(const GameObjectPtr& gift, int32_t amount);
};
