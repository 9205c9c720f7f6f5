/*
 * Supplies the build menu with the ids of the avatar's items and carries out what happens when one
 * is used. ActivateItem first checks the campaign lock, then finds the object and treats it as an
 * actor, a money gift or a placeable item, in that order. The links to the inventory, the park's
 * deposit and the build system come from the shared park services. A use that is refused returns
 * false and leaves listChanged as the caller set it.
 */
#include "tradescreens/trade/GuiInventoryData.h"

#include "core/LanguageImpl.h"
#include "core/StringConvert.h"
#include "core/SubstituteTextParameters.h"
#include "economy/MissingLink.h"
#include "objects/GameObject.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "objects/links/ObjectSubordinator.h"
#include "park/ParkServices.h"
#include "park/economy/EcoSimLink.h"
#include "park/economy/InventoryLink.h"
#include "park/online/UserManagerLink.h"
#include "park/ui/GuiManager.h"
#include "park/world/BuildSystemLink.h"
#include "parkdata/AppGameObject.h"
#include "quest/QuestMissionLink.h"
#include "quest/QuestServices.h"
#include "tradescreens/buildmenu/GuiBuildData.h"

#include <optional>

namespace {

// Gives 0 when there is no user manager or no avatar; GetSourceIds takes that as an empty
// inventory.
uint32_t InventoryAvatarId()
{
    const UserManagerLink* users = PARKSERVICES().users;
    const GameObjectPtr avatar = users ? users->GetAvatar() : GameObjectPtr();
    return avatar ? avatar->id : 0;
}

void RemoveFromInventory(uint32_t itemId)
{
    if (InventoryLink* inventory = PARKSERVICES().inventory)
    {
        inventory->RemoveItem(InventoryAvatarId(), itemId);
    }
    else
    {
        ReportMissingLink("Inventory");
    }
}

// A box of the section "messagebox" with one Ok button; the amount, when given, replaces
// the text's placeholder.
void ShowInventoryBox(const char16_t* captionKey, const char16_t* textKey,
                      std::optional<int64_t> amount)
{
    GuiManager* gui = PARKSERVICES().gui;
    if (!gui)
    {
        ReportMissingLink("GuiManager");
        return;
    }
    LanguageImpl& language = LANGUAGE();
    language.SelectFolder(u"messagebox");
    // The amount is optional instead of using 0 as a mark, so a sum of 0 would still be put into
    // the text.
    const WString text = amount ? SubstituteTextParameters(language, textKey, *amount)
                                : WString(language.GetText(textKey));
    const WString caption = language.GetText(captionKey);
    gui->ShowMessageBox(caption, text, GuiManager::kNoButton, GuiManager::kOk,
                        GuiManager::kNoButton);
}

} // namespace

// Not locked when there is no mission link or no level path. Otherwise the file name decides: for
// a path ending in "\mission_04.dat" the base name is "mission_04", so the list stays usable.
bool GuiInventoryData::IsCampaignLocked()
{
    const QuestMissionLink* missions = QUESTSERVICES().missions;
    if (!missions)
    {
        return false;
    }
    const WString path = missions->GetLevelFilePath();
    // Both kinds of slash are accepted, and a path without one is taken whole as the file name.
    const size_t slash = path.find_last_of(u"\\/");
    const WString fileName = slash == WString::npos ? path : path.substr(slash + 1);
    const size_t dot = fileName.rfind(u'.');
    const WString baseName = dot == WString::npos ? fileName : fileName.substr(0, dot);
    // The exception is compared without the extension, while IsCampaignMission is asked with the
    // full file name.
    return !fileName.empty() && baseName != kUsableCampaignMission &&
           missions->IsCampaignMission(WideToNarrow(fileName));
}

std::vector<uint32_t> GuiInventoryData::GetSourceIds()
{
    const InventoryLink* inventory = PARKSERVICES().inventory;
    if (!inventory)
    {
        ReportMissingLink("Inventory");
        return {};
    }
    const uint32_t avatar = InventoryAvatarId();
    if (avatar == 0)
    {
        return {};
    }
    const InventoryLink::IdList items = inventory->GetItemList(avatar);
    return {items.begin(), items.end()};
}

bool GuiInventoryData::ActivateItem(const BuildItemRecord& record, bool& listChanged)
{
    ClearSelection();
    if (IsCampaignLocked())
    {
        ShowInventoryBox(u"captionuseitemnotpossible", u"textuseitemnotpossible", std::nullopt);
        return false;
    }
    // The record's name carries the object id. An id of 0 or an object that no longer exists ends
    // the use with no change.
    const uint32_t id = ReadObjectId(record.name);
    const GameObjectPtr item = id != 0 ? GAMEOBJECTMANAGER().FindObject(id) : GameObjectPtr();
    if (!item)
    {
        return false;
    }
    if (item->GetFlag(ACTOR))
    {
        // Asked before anything is changed, so when the player's answer stops the use, the actor
        // is still in the inventory.
        if (GuiBuildData::ConfirmPutDownFirst())
        {
            return false;
        }
        // The actor leaves the inventory first, then becomes active in the park, and only then
        // goes into the player's hand.
        RemoveFromInventory(id);
        AppGameObject::ActivateObject(item, true);
        if (BuildSystemLink* build = PARKSERVICES().build)
        {
            build->PickUpActor(id);
        }
    }
    else if (const int32_t* money = item->FindVariableQuiet<int32_t>(MONEY))
    {
        // Having the MONEY variable is what makes an item a gift, not its value, so a gift of 0 is
        // paid out and removed as well.
        PayMoneyGift(item, *money);
    }
    else if (!OBJECTSUBORDINATOR().HasGraphicAttachment(item))
    {
        // The same question as for actors, but the item is not taken out of the inventory here.
        if (GuiBuildData::ConfirmPutDownFirst())
        {
            return false;
        }
        if (BuildSystemLink* build = PARKSERVICES().build)
        {
            build->TakeIntoHand(id);
        }
    }
    listChanged = true;
    return true;
}

void GuiInventoryData::PayMoneyGift(const GameObjectPtr& gift, int32_t amount)
{
    const uint32_t id = gift->id;
    RemoveFromInventory(id);
    EcoSimLink& ecoSim = *PARKSERVICES().ecoSim;
    // Added in 64 bits: a deposit of 3,000,000,000 and a gift of 500 give 3,000,000,500, which 32
    // bits could not hold.
    ecoSim.SetDeposit(ecoSim.GetDeposit() + int64_t{amount});
    // The gift is used up, so its object goes too; the sale value is 0 because the amount has
    // already been paid in.
    AppGameObject::RemoveObject(id, false, 0, false);
    ShowInventoryBox(u"captionmoneygift", u"textmoneygift", int64_t{amount});
}
