/*
 * Supplies the buy list with the marketplace's offers and carries out the purchase. The category
 * chooses which offers are fetched, and the lock compares an object's attractiveness with the park
 * level. ActivateItem ignores the record it is given and buys the id remembered by SelectItem, so
 * an item must be selected first.
 */
#include "tradescreens/trade/GuiTradeShopBuyData.h"

#include "actors/actor/ObjectEvaluations.h"
#include "actors/staff/StaffPosts.h"
#include "ai/AISystemImpl.h"
#include "ai/controllers/AIController.h"
#include "controllers/AppAI.h"
#include "economy/MissingLink.h"
#include "economy/market/MarketplaceController.h"
#include "game/input/ObjectAction.h"
#include "game/input/ObjectSelectionLink.h"
#include "game/links/GameServices.h"
#include "objects/GameObject.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "park/ParkServices.h"
#include "park/economy/StatisticLink.h"
#include "park/level/LevelSettingsLink.h"
#include "park/ui/NoticeData.h"
#include "park/ui/NoticeLink.h"
#include "park/world/BuildSystemLink.h"
#include "parkdata/AppGameObject.h"
#include "tradescreens/buildmenu/GuiBuildData.h"

namespace {

uint32_t MarketObjectId()
{
    MarketplaceController* market = MarketplaceController::GetCurrent();
    if (!market)
    {
        return 0;
    }
    AIController::Iterator iterator;
    const GameObjectPtr served = market->GetFirstObject(iterator);
    // Gives 0 when there is no market or it serves no object; ActivateItem passes that value on to
    // Buy as it is.
    return served ? served->id : 0;
}

} // namespace

std::vector<uint32_t> GuiTradeShopBuyData::GetSourceIds()
{
    STDvector<uint32_t> offers;
    MarketplaceController::GetOffers(offers, TypeFilter());
    return {offers.begin(), offers.end()};
}

bool GuiTradeShopBuyData::IsLocked(const GameObjectPtr& object)
{
    // These cases are exempt from the park level, and an object without attractiveness has nothing
    // to compare.
    if (ObjectAction::IsEditorDialogOpen() || object->GetFlag(STAFF) ||
        PARKSERVICES().levelSettings->Rules().options.unlockedFacilities ||
        !object->HasVariable<float>(ATTRACTIVENESS))
    {
        return false;
    }
    const StatisticLink* statistics = PARKSERVICES().statistics;
    if (!statistics)
    {
        ReportMissingLink("STATISTIC");
        return false;
    }
    // Strictly greater: at park level 3 an attractiveness of 3 is unlocked and 3.5 is locked.
    return GetAttractiveness(object) > static_cast<float>(statistics->GetParkLevel());
}

int32_t GuiTradeShopBuyData::SexOf(const GameObject& object) const
{
    const int16_t* sex = object.FindVariableQuiet<int16_t>(SEX);
    return sex ? *sex : 2;
}

bool GuiTradeShopBuyData::IsAnimalLimitReached(const GameObject& object)
{
    const StatisticLink* statistics = PARKSERVICES().statistics;
    // A limit of 0 means unlimited, which is also the outcome when the statistics are missing.
    const uint32_t limit = statistics ? statistics->GetMaxNumAnimals() : 0;
    if (limit == 0 || !object.GetFlag(ANIMAL))
    {
        return false;
    }
    const AIController* animals = AISYSTEM().GetController(AppAI::kAnimalKind);
    // Asks whether one more would fit, so with a limit of 20 the twentieth animal can be bought
    // and the next is refused.
    return (animals ? animals->GetObjectCount() : 0) >= limit;
}

bool GuiTradeShopBuyData::ActivateItem(const BuildItemRecord& /*record*/, bool& listChanged)
{
    const uint32_t id = GetSelectedId();
    const GameObjectPtr object = id != 0 ? GAMEOBJECTMANAGER().FindObject(id) : GameObjectPtr();
    // The put-down question is reached just when there is an object to buy; a true answer ends the
    // attempt.
    if (!object || GuiBuildData::ConfirmPutDownFirst())
    {
        return false;
    }
    // Checked ahead of Buy, so a refusal has no purchase to undo.
    if (IsAnimalLimitReached(*object))
    {
        if (NoticeLink* notices = PARKSERVICES().notices)
        {
            notices->ShowNotice(NoticeData(kAnimalLimitNotice));
        }
        else
        {
            ReportMissingLink("GuiNotice");
        }
        return false;
    }
    // Naming, selecting and picking up below apply to a bought object, so a failed purchase must
    // leave here.
    if (!MarketplaceController::Buy(MarketObjectId(), id))
    {
        return false;
    }
    AppGameObject::AssignObjectName(object, true);
    if (object->GetFlag(STAFF))
    {
        TriggerEmitter(object);
        RefreshObjectPosition(object);
    }
    if (ObjectSelectionLink* selection = GAMESERVICES().selection)
    {
        selection->SelectObject(id, false);
    }
    if (BuildSystemLink* build = PARKSERVICES().build)
    {
        build->PickUpActor(id);
        build->HighlightObject(object, false, object->GetFlag(OBSTACLE), true);
    }
    // Forgets the bought id, so activating again without a new selection does nothing. The steps
    // above use the local copy of the id.
    ClearSelection();
    // Set on success alone; on the other paths the caller's value stays untouched.
    listChanged = true;
    return true;
}
