#pragma once
// Shows the items of the selected object's inventory, equipped and not, and
// equips or unequips them. Follows the game's selection eight times a second.

#include "editor/TimedDialog.h"

#include <cstdint>

class CInventoryDialog final : public TimedDialog<CInventoryDialog>
{
public:
    static constexpr WORD kResource = 116;
    static constexpr int kEquipped = 1101;
    static constexpr int kUnequipped = 1102;
    static constexpr int kUnequip = 1097;
    static constexpr int kEquip = 1099;
    static constexpr int kLock = 1109;
    static constexpr int kClose = 1;
    static constexpr UINT_PTR kTimer = 6;
    static constexpr UINT kPeriod = 125;
    static constexpr char16_t kMissingItem[] = u"Error getting Object.";

protected:
    int OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    void Tick() override;
    int OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    void RefreshInventory(bool forced);
    // Equips the chosen entry of the unequipped list, or unequips the chosen
    // entry of the equipped list; nothing without a chosen entry.
    void MoveChosenItem(bool equip);

    uint32_t m_shownId = 0;
    size_t m_equippedCount = 0;
    size_t m_unequippedCount = 0;
};
