/*
 * Splits one object's items into two list boxes, equipped and not, and moves a chosen item between
 * them through the inventory service. RefreshInventory follows the game's selection on the timer
 * and leaves the lists alone while the object and the counts stay the same. Each row carries its
 * item's object id as data, which MoveChosenItem reads back before it forces a refill.
 */
#include "editor/objects/CInventoryDialog.h"

#include "editor/DialogList.h"
#include "editor/EditorSelection.h"
#include "objects/GameObjectManager.h"
#include "park/ParkServices.h"
#include "park/economy/InventoryLink.h"

int CInventoryDialog::OnInitDialog(WPARAM, LPARAM)
{
    m_shownId = 0;
    RefreshInventory(true);
    SetTimer(GetWindow(), kTimer, kPeriod, nullptr);
    return 1;
}

void CInventoryDialog::Tick()
{
    RefreshInventory(false);
}

int CInventoryDialog::OnCommand(WPARAM wParam, LPARAM)
{
    const int control = LOWORD(wParam);
    const bool doubleClick = HIWORD(wParam) == LBN_DBLCLK;
    if (control == kClose)
    {
        KillTimer(GetWindow(), kTimer);
        // As the close box does; the registry may free this dialog.
        return static_cast<int>(Dispatch(WM_SYSCOMMAND, SC_CLOSE, 0));
    }
    // The buttons act whatever the notification code is, but a list needs a double click, so
    // merely selecting a row moves nothing.
    if (control == kUnequip || (control == kEquipped && doubleClick))
    {
        MoveChosenItem(false);
        return 1;
    }
    if (control == kEquip || (control == kUnequipped && doubleClick))
    {
        MoveChosenItem(true);
        return 1;
    }
    return 0;
}

void CInventoryDialog::RefreshInventory(bool forced)
{
    const uint32_t selected = SelectedObjectId();
    const bool locked = IsDlgButtonChecked(GetWindow(), kLock) == BST_CHECKED;
    const uint32_t previous = m_shownId;
    // The lock matters only while nothing is selected: it keeps the last shown id instead of
    // dropping to 0. A nonzero selection is taken even when locked.
    if (!locked || selected != 0)
    {
        m_shownId = selected;
    }
    InventoryLink* inventory = PARKSERVICES().inventory;
    if (!inventory)
    {
        return;
    }
    const InventoryHolder holder = InventoryHolder::For(m_shownId);
    const InventoryLink::IdList items = inventory->GetItemList(holder.owner);
    InventoryLink::IdList equipped;
    inventory->GetEquippedItems(holder.owner, equipped, holder.target);
    // Counts stand in for a comparison of ids. With 2 equipped and 3 unequipped items shown,
    // finding 2 equipped among 5 skips the refill, while a sixth item or a third equipped one
    // rebuilds both lists.
    if (!forced && previous == m_shownId && m_equippedCount == equipped.size() &&
        m_equippedCount + m_unequippedCount == items.size())
    {
        return;
    }
    const DialogList equippedList(GetWindow(), kEquipped);
    const DialogList unequippedList(GetWindow(), kUnequipped);
    equippedList.Clear();
    unequippedList.Clear();
    const GameObjectManager& objects = GAMEOBJECTMANAGER();
    if (!objects.FindObject(m_shownId))
    {
        return;
    }
    m_equippedCount = 0;
    m_unequippedCount = 0;
    for (const uint32_t item : items)
    {
        const GameObjectPtr object = objects.FindObject(item);
        const WString text = object ? object->recordName : WString(kMissingItem);
        if (inventory->IsEquipped(holder.owner, item, holder.target))
        {
            equippedList.Add(text, static_cast<LPARAM>(item));
            ++m_equippedCount;
        }
        else
        {
            unequippedList.Add(text, static_cast<LPARAM>(item));
            ++m_unequippedCount;
        }
    }
}

void CInventoryDialog::MoveChosenItem(bool equip)
{
    const DialogList list(GetWindow(), equip ? kUnequipped : kEquipped);
    const LRESULT chosen = list.Selection();
    InventoryLink* inventory = PARKSERVICES().inventory;
    if (chosen < 0 || !inventory)
    {
        return;
    }
    const auto item = static_cast<uint32_t>(list.Data(chosen));
    const InventoryHolder holder = InventoryHolder::For(m_shownId);
    if (equip)
    {
        inventory->EquipItem(holder.owner, item, holder.target, true, true, true);
    }
    else
    {
        inventory->UnequipItem(holder.owner, item, holder.target, true, 0, true);
    }
    // Besides showing the move, this takes up a selection that changed since the last tick.
    RefreshInventory(true);
}
