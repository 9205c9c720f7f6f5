/*
 * Lets the user pick a shop and a buyer from the game's selection, browse the shop's offers by
 * category, and buy, sell or equip items for the buyer. RefreshKontor points the kontor service at
 * the picked shop, rebuilds its offers through the chosen filter and fills the categories;
 * ShowCategory then fills the items and FillBuyerList the buyer's side. Rows carry indexes or
 * object ids as data, and the actions read these back rather than the texts. The timer repeats the
 * refresh unforced, which refills the lists only when the service stands at another shop or
 * m_dirty is set.
 */
#include "editor/objects/CKontorDialog.h"

#include "core/StringConvert.h"
#include "editor/DialogList.h"
#include "editor/DialogSystem.h"
#include "editor/EditorSelection.h"
#include "objects/DataRef.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "park/ParkServices.h"
#include "park/economy/InventoryLink.h"
#include "park/economy/KontorLink.h"

#include <array>
#include <string_view>

namespace {
struct OfferFilter
{
    const char16_t* text;
    // Kept are offers whose record has either parameter (the first a bool
    // when boolean is set); none keeps every offer.
    const char* first;
    const char* second;
    bool boolean;
};

// A filter's position here is both the data of its combo box row and the value of m_filter.
// Position 0 has to stay the one that keeps everything, since Reset and an empty choice fall back
// to it.
constexpr std::array<OfferFilter, 6> kOfferFilters = {{
    {u"all", nullptr, nullptr, false},
    {u"pickalbe", "pickable", nullptr, true},
    {u"buildable", "buildoption", nullptr, true},
    {u"attachments", "sourcenodename", "parentnodename", false},
    {u"skinned attachments", "sourcenodename", nullptr, false},
    {u"unskinned attachments", "parentnodename", nullptr, false},
}};

constexpr char16_t kKontorMissingItem[] = u"Error getting Item.";
constexpr char16_t kKontorAnimalCategory[] = u"animal";

// OBJECTNAME when the object has one, else its record name.
WString KontorObjectName(const GameObject& object)
{
    const WString* name = object.FindVariableQuiet<WString>(OBJECTNAME);
    return name ? *name : object.recordName;
}

// "<prefix><OBJECTNAME>):" or "<prefix>from ID:<id> ):".
WString KontorBuyerTitle(const char16_t* prefix, uint32_t buyerId)
{
    const GameObjectPtr buyer = GAMEOBJECTMANAGER().FindObject(buyerId);
    const WString* name = buyer ? buyer->FindVariableQuiet<WString>(OBJECTNAME) : nullptr;
    if (name)
    {
        return prefix + *name + u"):";
    }
    // Reached when the buyer can't be found as well as when it has no OBJECTNAME. The prefix
    // "Inventory (" and id 42 give "Inventory (from ID:42 ):".
    return prefix + WString(u"from ID:") + ToWString(buyerId) + u" ):";
}
} // namespace

// True means the offer is dropped. Under filter 3 an offer with only parentnodename stays, because
// second is true; under filter 4 the same offer goes, as a null second counts as absent. m_filter
// indexes the table unchecked, so code that sets it must keep it in range, as OnCommand does.
bool CKontorDialog::LeavesOut(DataRef& offer) const
{
    const OfferFilter& filter = kOfferFilters[static_cast<size_t>(m_filter)];
    if (!filter.first)
    {
        return false;
    }
    const bool first = filter.boolean ? offer.HasVariable<bool>(filter.first)
                                      : offer.HasVariable<String>(filter.first);
    const bool second = filter.second && offer.HasVariable<String>(filter.second);
    return !first && !second;
}

int CKontorDialog::OnInitDialog(WPARAM, LPARAM)
{
    const DialogList filters(GetWindow(), kFilter, true);
    for (size_t number = 0; number < kOfferFilters.size(); ++number)
    {
        filters.Add(kOfferFilters[number].text, static_cast<LPARAM>(number));
    }
    filters.Select(0);
    SetTimer(GetWindow(), kTimer, kPeriod, nullptr);
    return 1;
}

void CKontorDialog::Tick()
{
    RefreshKontor(false);
}

void CKontorDialog::Stop()
{
    Reset();
}

void CKontorDialog::Reset()
{
    KillTimer(GetWindow(), kTimer);
    m_buyerId = 0;
    m_kontorId = 0;
    m_categoryIndex = -1;
    // Lets the next refresh with both ids picked fill the lists even if the kontor service still
    // stands at that shop; an unforced refresh would otherwise return early.
    m_dirty = true;
    m_filter = 0;
}

int CKontorDialog::OnCommand(WPARAM wParam, LPARAM)
{
    const WORD code = HIWORD(wParam);
    switch (LOWORD(wParam))
    {
    case kClose:
        // The timer stops before the registry hears of the closing, which
        // may free this dialog.
        Reset();
        return static_cast<int>(Dispatch(WM_SYSCOMMAND, SC_CLOSE, 0));
    case kPickBuyer:
    case kPickKontor:
        if (const uint32_t selected = SelectedObjectId())
        {
            (LOWORD(wParam) == kPickBuyer ? m_buyerId : m_kontorId) = selected;
        }
        RefreshKontor(true);
        return 1;
    case kReload:
        RefreshKontor(true);
        return 1;
    case kCategories:
        if (code == LBN_SELCHANGE || code == LBN_SETFOCUS)
        {
            ShowChosenCategory();
            FillBuyerList();
        }
        return 1;
    case kItems:
        if (code == LBN_DBLCLK)
        {
            BuyItem();
        }
        // IsAnimalMode looks at the chosen item, so a mere change of selection can alter what the
        // buyer's side shows. On a double click the purchase above comes first, so that its result
        // is listed.
        if (code == LBN_SELCHANGE || code == LBN_DBLCLK)
        {
            FillBuyerList();
        }
        return 1;
    case kBuy:
        BuyItem();
        FillBuyerList();
        return 1;
    case kBuyerList:
        if (code == LBN_DBLCLK)
        {
            ToggleEquip();
            FillBuyerList();
        }
        return 1;
    case kEquip:
        ToggleEquip();
        FillBuyerList();
        return 1;
    case kSell:
        SellItem();
        FillBuyerList();
        return 1;
    case kFilter:
        if (code == CBN_SELCHANGE || code == CBN_KILLFOCUS)
        {
            const DialogList filters(GetWindow(), kFilter, true);
            const LRESULT chosen = filters.Selection();
            const auto filter = static_cast<int>(chosen < 0 ? 0 : filters.Data(chosen));
            // Losing the focus arrives here too, so an unchanged filter is ignored to spare a
            // rebuild of the offers.
            if (filter != m_filter && filter >= 0 &&
                filter < static_cast<int>(kOfferFilters.size()))
            {
                m_filter = filter;
                RefreshKontor(true);
            }
        }
        return 1;
    default:
        return 0;
    }
}

void CKontorDialog::RebuildOffers(bool filtered) const
{
    KontorLink& kontor = *PARKSERVICES().kontor;
    if (filtered)
    {
        kontor.UpdateOffers(false, [this](DataRef& offer) { return LeavesOut(offer); });
    }
    else
    {
        kontor.UpdateOffers(false, nullptr);
    }
}

void CKontorDialog::RefreshKontor(bool forced)
{
    const HWND window = GetWindow();
    if (m_buyerId == 0 || m_kontorId == 0)
    {
        const char16_t* text = m_buyerId == 0 && m_kontorId == 0
                                   ? u"Selection: no Kontor and Buyer selected."
                               : m_kontorId == 0 ? u"Selection: no Kontor selected."
                                                 : u"Selection: no Buyer selected.";
        SetDlgItemTextW(window, kSelectionGroup, text);
        return;
    }
    SetDlgItemTextW(window, kSelectionGroup, u"Selection:");
    KontorLink& kontor = *PARKSERVICES().kontor;
    if (!kontor.IsInitialised())
    {
        kontor.InitDefaultShop();
    }
    // Another shop or a forced call rebuilds the offers first. With the same shop, unforced and
    // m_dirty set, the lists below are filled from the offers the service already has.
    if (kontor.GetObjectId() != m_kontorId)
    {
        kontor.SetObjectId(m_kontorId);
        RebuildOffers(true);
    }
    else if (forced)
    {
        RebuildOffers(true);
    }
    else if (!m_dirty)
    {
        return;
    }
    const GameObjectPtr shop = GAMEOBJECTMANAGER().FindObject(m_kontorId);
    const WString title = u"Kontor Dialog (" + (shop ? KontorObjectName(*shop) : WString()) +
                          u" [ID:" + ToWString(m_kontorId) + u"])";
    SetWindowTextW(window, title.c_str());

    const DialogList categories(window, kCategories);
    categories.Clear();
    WStringList names;
    // Returning here doesn't clear m_dirty, so if it was set, the next tick tries again.
    if (!kontor.GetCategoryNames(names, WString(), false))
    {
        return;
    }
    for (size_t index = 0; index < names.size(); ++index)
    {
        // The count is part of the row's text, as in "trees(12)", so the text can't serve as the
        // category's name. The index goes along as data, and readers look the name up in a freshly
        // fetched list.
        const WString text =
            names[index] + u"(" + ToWString(kontor.CountItems(names[index])) + u")";
        categories.Add(text, static_cast<LPARAM>(index));
    }
    categories.Select(0);
    // Windows sends no LBN_SELCHANGE for a selection made by code, so the dependent lists are
    // filled here. The items come first: ShowCategory clears them, which keeps FillBuyerList from
    // judging by an item of the previous category.
    ShowChosenCategory();
    FillBuyerList();
    SetDlgItemTextW(window, kItemCount, ToWString(kontor.CountItems(WString())).c_str());
    m_dirty = false;
}

void CKontorDialog::ShowChosenCategory()
{
    const DialogList categories(GetWindow(), kCategories);
    const LRESULT chosen = categories.Selection();
    if (chosen >= 0)
    {
        ShowCategory(categories.Data(chosen));
    }
}

void CKontorDialog::ShowCategory(LPARAM index)
{
    const DialogList items(GetWindow(), kItems);
    items.Clear();
    const KontorLink& kontor = *PARKSERVICES().kontor;
    WStringList categories;
    if (!kontor.IsInitialised() || !kontor.GetCategoryNames(categories, WString(), false) ||
        index < 0 || static_cast<size_t>(index) >= categories.size())
    {
        return;
    }
    const WString& category = categories[static_cast<size_t>(index)];
    WStringList names;
    if (!kontor.GetItemNames(names, category, false))
    {
        return;
    }
    m_categoryIndex = static_cast<int>(index);
    for (const WString& name : names)
    {
        uint32_t itemIndex = 0;
        kontor.GetItemIndex(name, category, itemIndex);
        // The row carries the service's own index for the item, not its position in the list;
        // BuyItem and IsAnimalMode hand it back to the service.
        items.Add(name, static_cast<LPARAM>(itemIndex));
    }
}

// Decides whether the buyer's side lists animals or inventory. The category name alone is enough;
// otherwise the chosen item's record must have a bool "animal" that is true, so with no item
// chosen, other categories mean inventory.
bool CKontorDialog::IsAnimalMode(const WString& category) const
{
    if (category == kKontorAnimalCategory)
    {
        return true;
    }
    const DialogList items(GetWindow(), kItems);
    const LRESULT chosen = items.Selection();
    WString record;
    WString folder;
    if (chosen < 0 || !PARKSERVICES().kontor->GetItemAt(static_cast<uint32_t>(items.Data(chosen)),
                                                        record, folder))
    {
        return false;
    }
    DataRef offer(record, folder);
    const bool* animal =
        offer.GetObject()
            ? offer.GetObject()->FindVariableQuiet<bool>(HashKeyCache::LookupOrAdd("animal"))
            : nullptr;
    return animal && *animal;
}

void CKontorDialog::FillBuyerList()
{
    const HWND window = GetWindow();
    const DialogList buyerList(window, kBuyerList);
    buyerList.Clear();
    const KontorLink& kontor = *PARKSERVICES().kontor;
    const DialogList categories(window, kCategories);
    const LRESULT chosen = categories.Selection();
    WStringList names;
    if (m_buyerId == 0 || !kontor.IsInitialised() || chosen < 0 ||
        !kontor.GetCategoryNames(names, WString(), false))
    {
        return;
    }
    const auto index = static_cast<size_t>(categories.Data(chosen));
    const WString category = index < names.size() ? names[index] : WString();
    const GameObjectManager& objects = GAMEOBJECTMANAGER();
    if (IsAnimalMode(category))
    {
        SetDlgItemTextW(window, kBuyerGroup,
                        KontorBuyerTitle(u"Useranimals: (", m_buyerId).c_str());
        const GameObjectPtr buyer = objects.FindObject(m_buyerId);
        const auto* animals =
            buyer ? buyer->FindVariableQuiet<STDvector<uint32_t>>(USERACTORLIST) : nullptr;
        // The loop runs over a copy of the list, or over an empty one when the buyer or its
        // USERACTORLIST is missing.
        for (const uint32_t id : animals ? *animals : STDvector<uint32_t>())
        {
            const GameObjectPtr animal = objects.FindObject(id);
            buyerList.Add(animal ? KontorObjectName(*animal) : WString(kKontorMissingItem),
                          static_cast<LPARAM>(id));
        }
        // The disabled button is also the flag that ToggleEquip tests, because a double click in
        // the list gets there without the button. The inventory branch enables it again.
        EnableWindow(GetDlgItem(window, kEquip), FALSE);
        return;
    }
    SetDlgItemTextW(window, kBuyerGroup, KontorBuyerTitle(u"Inventory (", m_buyerId).c_str());
    if (const InventoryLink* inventory = PARKSERVICES().inventory)
    {
        for (const uint32_t id : inventory->GetItemList(m_buyerId))
        {
            const GameObjectPtr item = objects.FindObject(id);
            const WString text =
                item ? (inventory->IsEquipped(m_buyerId, id, 0) ? u"Eq: " : u"Uneq: ") +
                           KontorObjectName(*item)
                     : WString(kKontorMissingItem);
            buyerList.Add(text, static_cast<LPARAM>(id));
        }
    }
    EnableWindow(GetDlgItem(window, kEquip), TRUE);
}

void CKontorDialog::BuyItem()
{
    const DialogList items(GetWindow(), kItems);
    const LRESULT chosen = items.Selection();
    if (chosen < 0)
    {
        return;
    }
    KontorLink& kontor = *PARKSERVICES().kontor;
    // The service may have been pointed at another shop since the lists were filled, and the
    // purchase has to come from the picked one.
    if (kontor.GetObjectId() != m_kontorId)
    {
        kontor.SetObjectId(m_kontorId);
        RebuildOffers(false);
    }
    kontor.BuyItemAt(m_buyerId, static_cast<uint32_t>(items.Data(chosen)));
}

void CKontorDialog::ToggleEquip()
{
    const DialogList buyerList(GetWindow(), kBuyerList);
    const LRESULT chosen = buyerList.Selection();
    InventoryLink* inventory = PARKSERVICES().inventory;
    if (chosen < 0 || !inventory || !IsWindowEnabled(GetDlgItem(GetWindow(), kEquip)))
    {
        return;
    }
    const auto id = static_cast<uint32_t>(buyerList.Data(chosen));
    // The target 0 must match the one FillBuyerList asks with, or the "Eq: " prefix and the action
    // taken here would disagree.
    if (inventory->IsEquipped(m_buyerId, id, 0))
    {
        inventory->UnequipItem(m_buyerId, id, 0, true, 0, true);
    }
    else
    {
        inventory->EquipItem(m_buyerId, id, 0, true, true, true);
    }
}

// Sells what the row stands for, an inventory item or, in animal mode, an animal, since both kinds
// of row carry object ids. The caller refills the list afterwards, which drops the selection, so a
// second press sells nothing until a row is chosen again.
void CKontorDialog::SellItem()
{
    const DialogList buyerList(GetWindow(), kBuyerList);
    const LRESULT chosen = buyerList.Selection();
    if (chosen >= 0)
    {
        PARKSERVICES().kontor->SellItem(m_buyerId, static_cast<uint32_t>(buyerList.Data(chosen)));
    }
}
