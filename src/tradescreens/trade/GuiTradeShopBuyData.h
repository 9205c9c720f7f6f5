#pragma once
// The trade shop's buy list: the animals or staff the market offers. Buying
// the selected offer books its price, names it and puts it into the player's
// hand for placing, unless the park's animal limit is reached.

#include "tradescreens/trade/GuiTradeDataProvider.h"

class GuiTradeShopBuyData : public GuiTradeDataProvider
{
public:
    static constexpr char kAnimalLimitNotice[] = "animallimitreached";

    bool ActivateItem(const BuildItemRecord& record, bool& listChanged) override;

protected:
    std::vector<uint32_t> GetSourceIds() override;
    bool IsLocked(const GameObjectPtr& object) override;
    bool UsesHiddenCategories() const override { return true; }
    int32_t SexOf(const GameObject& object) const override;

private:
    static bool IsAnimalLimitReached(const GameObject& object);
};
