#pragma once
// Drives the game's shop from the editor: a shop object and a buyer are
// picked from the game's selection, the shop's offers browsed by category and
// filter, items bought for the buyer, and the buyer's items and animals
// equipped, unequipped or sold.

#include "editor/TimedDialog.h"

#include <cstdint>

class DataRef;

class CKontorDialog final : public TimedDialog<CKontorDialog>
{
public:
    static constexpr WORD kResource = 115;
    static constexpr uint32_t kSlot = 9;
    static constexpr int kCategories = 1103;
    static constexpr int kItems = 1104;
    static constexpr int kBuyerGroup = 1110;
    static constexpr int kBuyerList = 1105;
    static constexpr int kBuy = 1107;
    static constexpr int kSell = 1108;
    static constexpr int kEquip = 1098;
    static constexpr int kReload = 1100;
    static constexpr int kFilter = 1106;
    static constexpr int kItemCount = 1111;
    static constexpr int kPickBuyer = 1021;
    static constexpr int kPickKontor = 1035;
    static constexpr int kSelectionGroup = 1124;
    static constexpr int kClose = 1;
    static constexpr UINT_PTR kTimer = 7;
    static constexpr UINT kPeriod = 125;

    // True when the chosen filter leaves the offer out.
    bool LeavesOut(DataRef& offer) const;

protected:
    int OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    void Tick() override;
    void Stop() override;
    int OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    void Reset();
    void RefreshKontor(bool forced);
    void RebuildOffers(bool filtered) const;
    void ShowCategory(LPARAM index);
    void ShowChosenCategory();
    void FillBuyerList();
    bool IsAnimalMode(const WString& category) const;
    void BuyItem();
    void ToggleEquip();
    void SellItem();

    uint32_t m_buyerId = 0;
    uint32_t m_kontorId = 0;
    int m_categoryIndex = -1;
    bool m_dirty = true;
    int m_filter = 0;
};
