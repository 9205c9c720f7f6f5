/*
 * Shows the offers of one shop as a grid of buttons and buys the selected item in the chosen
 * amount for the avatar. Open stores the shop's id and key, BuildGrid brings the trade link's
 * offers in line with that id and filters them for the avatar, and Select starts a new amount at
 * 1. ShowAmount is where count, price and buy button are brought into step, so changes to the
 * amount end there. Close either keeps the shop for the small reopen screen or forgets it.
 */
#include "tradescreens/trade/GuiShop.h"

#include "app/FrameServices.h"
#include "core/LanguageImpl.h"
#include "core/StringConvert.h"
#include "gui/GuiKinds.h"
#include "gui/widgets/Button.h"
#include "gui/widgets/ScrollableContainer.h"
#include "gui/widgets/Text.h"
#include "objects/GameObjectManager.h"
#include "park/ParkServices.h"
#include "park/economy/InventoryLink.h"
#include "park/economy/KontorLink.h"
#include "park/online/UserManagerLink.h"
#include "park/ui/NoticeLink.h"
#include "screens/ScreenSingleton.h"
#include "screens/widgets/ScreenWidgets.h"
#include "tradescreens/items/ItemGridLayout.h"
#include "tradescreens/items/ItemTextSection.h"
#include "tradescreens/trade/GuiShopOpen.h"

#include <algorithm>
#include <limits>

namespace {

constexpr char16_t kShopLayer[] = u"shopping";
constexpr int kShopWaitCursor = 5;
constexpr int kShopStandardCursor = 2;

// The cursor service is optional; without it the shop works with no change of cursor.
void SetShopCursor(int kind)
{
    if (CursorLink* cursor = FRAMESERVICES().cursor)
    {
        cursor->SetCursor(kind, false);
    }
}

GameObjectPtr ShopAvatar()
{
    UserManagerLink* users = PARKSERVICES().users;
    return users ? users->GetAvatar() : GameObjectPtr();
}

void MakeWhite(gui::Text* text)
{
    if (text)
    {
        text->SetColor(1.0f, 1.0f, 1.0f, 1.0f, true);
    }
}

} // namespace

GuiShopOpen& GUISHOPOPEN()
{
    return ScreenSingleton<GuiShopOpen>();
}

GuiShop::GuiShop() : GuiAppContainer(kShopLayer), m_selectionHolder(std::make_unique<gui::Text>())
{
}

GuiShop::~GuiShop()
{
    // Pooled buttons leave the grid before the grid's own children go.
    EmptyGrid();
}

bool GuiShop::Init()
{
    using gui::WidgetKind;
    m_caption = screens::FindRequired<gui::Text>(*this, u"captionname", WidgetKind::Text);
    m_count = screens::FindRequired<gui::Text>(*this, u"count", WidgetKind::Text);
    m_owned = screens::FindRequired<gui::Text>(*this, u"amount", WidgetKind::Text);
    m_price = screens::FindRequired<gui::Text>(*this, u"price", WidgetKind::Text);
    const bool framed = m_frame.Find(*this);
    m_buy = screens::BindButton(*this, u"buy", [this] { Buy(); });
    m_increase = screens::BindButton(*this, u"increase", [this] { IncreaseAmount(); });
    m_decrease = screens::BindButton(*this, u"decrease", [this] { DecreaseAmount(); });
    screens::BindButton(*this, u"closeshopping", [this] { Close(false); });
    screens::BindButton(*this, u"exitshopping", [this] { Close(true); });
    screens::BindButton(*this, u"exit", [this] { Close(true); });
    screens::BindButton(*this, u"openshopping", [this] { Show(); });
    // Checked before the reopen screen is touched, so a layout that lacks a required widget fails
    // without wiring that screen.
    if (!framed || !m_caption || !m_count || !m_owned || !m_price || !m_buy || !m_increase ||
        !m_decrease)
    {
        return false;
    }
    for (gui::Text* text : {m_caption, m_price, m_frame.itemName})
    {
        MakeWhite(text);
    }
    // The reopen screen is a separate one that starts hidden. A click on it calls Show, which
    // opens the shop whose id and key are still stored.
    m_reopen = &GUISHOPOPEN();
    m_reopen->SetVisible(false);
    m_reopen->AddHandler(gui::EventOf(gui::GuiEvent::ButtonClicked), [this] { Show(); });
    m_frame.SetUp(*this);
    // ClearSelection returns early until this is set, so the order of these two calls matters.
    SetInitialised(true);
    ClearSelection();
    return true;
}

// Opens the stored shop again. After a dismissal both values are 0, so no particular shop is
// meant.
void GuiShop::Show()
{
    Open(m_shopId, m_shopKey);
}

void GuiShop::Open(uint32_t shopId, int32_t shopKey)
{
    if (!EnsureLoaded())
    {
        return;
    }
    const bool wasShown = IsShown();
    // The shop that is already on view is left alone, which keeps the player's selection and
    // scroll position.
    if (wasShown && shopId == m_shopId && shopKey == m_shopKey)
    {
        return;
    }
    if (wasShown)
    {
        // The wait cursor is for swapping shops in an open screen; a first opening does without
        // it.
        SetShopCursor(kShopWaitCursor);
    }
    m_selected = nullptr;
    m_shopId = shopId;
    m_shopKey = shopKey;
    // Needs m_shopId in place, since that id decides whether the offers must be fetched anew.
    BuildGrid();
    ClearSelection();
    m_caption->SetText(ShopCaption(), true);
    if (wasShown)
    {
        SetShopCursor(kShopStandardCursor);
    }
    // Named with its base class on purpose: the plain Show of this class calls Open, and the two
    // would call each other without end.
    GuiAppContainer::Show();
    m_reopen->SetVisible(false);
}

// Without dismiss, the id and key are kept and the reopen screen appears. With dismiss, the shop's
// notice is closed if it is showing and the shop is forgotten. The grid is emptied in both cases,
// as Open builds it again.
void GuiShop::Close(bool dismiss)
{
    Hide();
    EmptyGrid();
    if (!IsInitialised())
    {
        return;
    }
    if (!dismiss)
    {
        m_reopen->SetVisible(true);
        return;
    }
    // A dismissed shop cannot be reopened, so its companion goes too.
    m_reopen->SetVisible(false);
    // Looked up before the id is cleared below, because the notice is found by the shop's record
    // name.
    const GameObjectPtr shop =
        m_shopId != 0 ? GAMEOBJECTMANAGER().FindObject(m_shopId) : GameObjectPtr();
    NoticeLink* notices = PARKSERVICES().notices;
    if (shop && notices)
    {
        const String key = WideToNarrow(shop->recordName);
        if (notices->IsShowing(key))
        {
            notices->CloseNotice(key);
        }
    }
    m_shopId = 0;
    m_shopKey = 0;
}

void GuiShop::RefreshOpenShop()
{
    // A hidden shop needs no refresh, since opening it builds the grid.
    if (!IsInitialised() || !IsShown())
    {
        return;
    }
    m_selected = nullptr;
    BuildGrid();
    ClearSelection();
}

void GuiShop::EmptyGrid()
{
    ItemGridFrame::Empty(m_buttons, m_pool);
    m_selected = nullptr;
}

// Needs PARKSERVICES().kontor to be set. The old buttons go before the avatar is looked up, so
// without an avatar the grid stays empty.
void GuiShop::BuildGrid()
{
    KontorLink& kontor = *PARKSERVICES().kontor;
    if (!kontor.IsInitialised())
    {
        kontor.InitDefaultShop();
    }
    // The trade link holds the offers of one shop at a time. When it last served another shop,
    // those offers are dropped and the new id is set before the update, so the two shops do not
    // mix.
    if (kontor.GetObjectId() != m_shopId)
    {
        kontor.ClearOffers();
        kontor.SetObjectId(m_shopId);
        kontor.UpdateOffers(true, nullptr);
    }
    // Runs for an unchanged shop as well, so a rebuild after a purchase also asks for an update.
    kontor.UpdateOffers(false, nullptr);
    EmptyGrid();
    m_frame.grid->ResetTable();
    const GameObjectPtr avatar = ShopAvatar();
    if (!avatar)
    {
        return;
    }
    InventoryLink* inventory = PARKSERVICES().inventory;
    for (const KontorOffer& category : kontor.GetOffers())
    {
        for (const KontorOffer& offer : category.children)
        {
            // Keeps offers of the item kind that the inventory says the avatar can take. Without
            // an inventory link nothing is filtered by that test, and every item offer is listed.
            if (offer.kind != KontorOffer::kItem ||
                (inventory && !inventory->CanAddItem(avatar->id, offer.name, category.name, true)))
            {
                continue;
            }
            GuiShopItem* button = m_pool.Acquire();
            button->Reset();
            button->recordName = offer.name;
            button->folderName = category.name;
            // Category and item name together: "hats" and "cap" give "hats\cap". As this is also
            // the button's name, items with the same name in two categories stay apart.
            button->iconName = category.name + u"\\" + offer.name;
            button->SetName(button->iconName);
            AddToGrid(button);
        }
    }
    m_frame.grid->RefreshLayout();
    m_frame.grid->UpdateScroll();
}

void GuiShop::AddToGrid(GuiShopItem* button)
{
    m_frame.AddIcon(*button);
    button->SetColor(0.5f, 0.5f, 0.5f, 0.0f, true);
    m_frame.AddSelectionOverlay(*button);
    button->SetTooltip(button->GetDisplayName());
    m_frame.grid->AddComponentInTable(button, false, false);
    // A reused button may still have its animations, and a second set must not be added on top.
    if (button->GetControllers().empty())
    {
        button->AttachAnimations(m_selectionHolder.get(), 0, look.itemsResizeOver,
                                 look.itemsResizePressed, look.itemsResizeTime, look.itemsShowing);
    }
    // The second action buys whatever is selected at that moment, in the amount then set.
    ItemGridFrame::BindClicks(
        *button, [this, button] { Select(button); }, [this] { Buy(); });
    m_buttons.push_back(button);
}

void GuiShop::Select(GuiShopItem* button)
{
    if (!IsInitialised() || !button)
    {
        return;
    }
    ItemGridFrame::Select(m_selected, button, *m_selectionHolder);
    m_frame.Describe(*button);
    // Each selection starts again at one piece, so an amount chosen for a cheap item does not
    // carry over to a dear one.
    m_amount = 1;
    // A unique item is sold singly, so both amount buttons are locked and the amount stays at 1.
    const bool unique = button->IsUnique();
    m_increase->SetEnabled(!unique);
    m_decrease->SetEnabled(!unique);
    ShowOwned();
    // Comes last, because the price and the buy button depend on the new selection and amount.
    ShowAmount();
}

void GuiShop::ClearSelection()
{
    if (!IsInitialised())
    {
        return;
    }
    ItemGridFrame::Select(m_selected, static_cast<GuiShopItem*>(nullptr), *m_selectionHolder);
    m_buy->SetEnabled(false);
    m_frame.descriptionArea->ScrollToTop();
    {
        // The text for no item belongs to the inventory's section. The block limits this object's
        // life to that one lookup.
        const ItemTextSection section(u"inventory");
        m_frame.itemName->SetText(LANGUAGE().GetText(u"noitem"), true);
    }
    m_frame.description->SetText(u"No item selected therefore no description", true);
    m_owned->SetText(u"", true);
    m_price->SetText(u"", true);
}

void GuiShop::IncreaseAmount()
{
    // At the largest 32-bit value the amount stays put instead of overflowing.
    if (m_amount < std::numeric_limits<int32_t>::max())
    {
        ++m_amount;
    }
    ShowAmount();
}

void GuiShop::DecreaseAmount()
{
    // One piece is the least that can be bought: from 1, the larger of 0 and 1 is again 1.
    m_amount = std::max(m_amount - 1, 1);
    ShowAmount();
}

void GuiShop::ShowAmount()
{
    if (!IsInitialised())
    {
        return;
    }
    m_count->SetText(ToWString(m_amount), true);
    if (m_selected)
    {
        m_price->SetText(m_selected->GetCostText(m_amount), true);
    }
    // Buying needs both a selection and enough money for the whole amount, so raising the amount
    // can turn the button off and lowering it can turn it on again.
    m_buy->SetEnabled(m_selected && m_selected->CanAfford(m_amount));
}

void GuiShop::ShowOwned()
{
    const GameObjectPtr avatar = ShopAvatar();
    InventoryLink* inventory = PARKSERVICES().inventory;
    // Blank instead of 0 when the number cannot be found out, so the player is not told that they
    // own none.
    if (!m_selected || !avatar || !inventory)
    {
        m_owned->SetText(u"", true);
        return;
    }
    m_owned->SetText(ToWString(inventory->CountItems(avatar->id, m_selected->recordName,
                                                     m_selected->folderName)),
                     true);
}

void GuiShop::Buy()
{
    if (!IsInitialised() || !m_selected)
    {
        return;
    }
    // Tested again at the time of buying: the money may have changed since the amount was last
    // shown, and a call from the grid does not pass through the buy button.
    const bool affordable = m_selected->CanAfford(m_amount);
    m_buy->SetEnabled(affordable);
    const GameObjectPtr avatar = ShopAvatar();
    if (!affordable || !avatar)
    {
        return;
    }
    SetShopCursor(kShopWaitCursor);
    PARKSERVICES().kontor->BuyItem(m_selected->folderName, avatar->id, m_selected->recordName,
                                   static_cast<uint32_t>(m_amount));
    // The number owned is read again after the purchase, and ShowAmount then tests the money that
    // is left against a fresh amount of 1.
    ShowOwned();
    m_amount = 1;
    ShowAmount();
    // A unique item may no longer be on offer to this avatar, so the grid is filtered anew. This
    // has to be the last use of m_selected, because the rebuild gives its button back to the pool.
    if (m_selected->IsUnique())
    {
        // Kept within 0 to 1 and set again after the rebuild, so the list does not jump.
        const float scroll = std::clamp(m_frame.grid->GetScrollPosition(), 0.0f, 1.0f);
        m_selected = nullptr;
        BuildGrid();
        ClearSelection();
        m_frame.grid->SetScrollPosition(scroll);
    }
    SetShopCursor(kShopStandardCursor);
}

WString GuiShop::ShopCaption() const
{
    const GameObjectPtr shop =
        m_shopId != 0 ? GAMEOBJECTMANAGER().FindObject(m_shopId) : GameObjectPtr();
    if (shop)
    {
        // The shop's name is looked up in its own folder. If the text is absent or empty, or the
        // shop object cannot be found, the default caption is used.
        const ItemTextSection section(shop->folderName);
        if (LANGUAGE().HasText(shop->recordName) &&
            !LANGUAGE().GetText(shop->recordName.c_str()).empty())
        {
            return LANGUAGE().GetText(shop->recordName.c_str());
        }
    }
    return defaultCaption;
}
