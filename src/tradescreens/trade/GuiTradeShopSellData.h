#pragma once
// The trade shop's sell list: the park's animals that customers made an offer
// for. Confirming asks the player and sells at the offer; executing declines it.

#include "tradescreens/trade/GuiTradeDataProvider.h"

class GuiTradeShopSellData : public GuiTradeDataProvider
{
public:
    bool ActivateItem(const BuildItemRecord& record, bool& listChanged) override;
    void ConfirmItem(const BuildItemRecord& record, bool& listChanged) override;
    void ExecuteItem(const BuildItemRecord& record, bool& listChanged) override;

protected:
    std::vector<uint32_t> GetSourceIds() override;
    bool IsLocked(const GameObjectPtr& /*object*/) override { return false; }
    bool ExtraFlagOf(const GameObjectPtr& /*object*/) const override { return false; }
};
