/*
 * Fills the sell list with the ids the market has on sale and turns the player's answer into a
 * sale or a refusal. Activating a row goes straight into confirming it, which asks in a message
 * box before the animal is sold, while executing withdraws the sale without asking. Both paths
 * drop the selection first, and neither writes listChanged.
 */
#include "tradescreens/trade/GuiTradeShopSellData.h"

#include "core/LanguageImpl.h"
#include "core/StringConvert.h"
#include "core/SubstituteTextParameters.h"
#include "economy/MissingLink.h"
#include "economy/market/MarketplaceController.h"
#include "objects/GameObject.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "park/ParkServices.h"
#include "park/ui/GuiManager.h"

std::vector<uint32_t> GuiTradeShopSellData::GetSourceIds()
{
    STDvector<uint32_t> sales;
    MarketplaceController::GetSaleList(sales, TypeFilter());
    return {sales.begin(), sales.end()};
}

bool GuiTradeShopSellData::ActivateItem(const BuildItemRecord& record, bool& listChanged)
{
    ConfirmItem(record, listChanged);
    return true;
}

void GuiTradeShopSellData::ConfirmItem(const BuildItemRecord& record, bool& /*listChanged*/)
{
    ClearSelection();
    const uint32_t id = ReadObjectId(record.name);
    const GameObjectPtr animal = id != 0 ? GAMEOBJECTMANAGER().FindObject(id) : GameObjectPtr();
    // A missing animal, a missing offer and a negative offer all end here without a message box.
    // An offer of 0 still goes to the player.
    const int32_t* offer = animal ? animal->FindVariableQuiet<int32_t>(SALEOFFER) : nullptr;
    if (!offer || *offer < 0)
    {
        return;
    }
    GuiManager* gui = PARKSERVICES().gui;
    if (!gui)
    {
        ReportMissingLink("GuiManager");
        return;
    }
    const WString* name = animal->FindVariableQuiet<WString>(OBJECTNAME);
    LanguageImpl& language = LANGUAGE();
    language.SelectFolder(u"messagebox");
    const WString text =
        SubstituteTwoTextParameters(language, u"textsellanimal", name ? *name : WString(),
                                    ToWideString(std::to_string(*offer)));
    const WString caption = language.GetText(u"captionsellanimal");
    if (gui->ShowMessageBox(caption, text, GuiManager::kYes, GuiManager::kNoButton,
                            GuiManager::kNo) == GuiManager::kYes)
    {
        // The market marks its lists as changed; the menu's timer refills them.
        MarketplaceController::Sell(animal);
    }
}

void GuiTradeShopSellData::ExecuteItem(const BuildItemRecord& record, bool& /*listChanged*/)
{
    ClearSelection();
    // An id of 0 names no object, so the market is not asked.
    if (const uint32_t id = ReadObjectId(record.name); id != 0)
    {
        MarketplaceController::WithdrawSale(id);
    }
}
