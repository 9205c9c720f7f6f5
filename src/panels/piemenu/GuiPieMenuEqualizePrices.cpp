/*
 * Copies the target's fee to the objects that CollectObjectIdsByName returns for its folder and
 * record name.
 */
#include "panels/piemenu/GuiPieMenuEqualizePrices.h"

#include "actors/actor/ObjectEvaluations.h"
#include "objects/GameObject.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "panels/command/CommandItemChecks.h"

bool GuiPieMenuEqualizePrices::CheckAvailable(GameObjectPtr object)
{
    return object && !commanditems::IsBeingPlaced(*object) && object->HasVariable<int32_t>(FEE) &&
           !object->GetFlag(WASTE);
}

void GuiPieMenuEqualizePrices::Execute()
{
    const GameObjectPtr object = AvailableTarget();
    if (!object)
    {
        return;
    }
    const int32_t fee = object->GetVariable<int32_t>(FEE);
    STDvector<uint32_t> ids;
    GAMEOBJECTMANAGER().CollectObjectIdsByName(ids, object->folderName, object->recordName);
    for (const uint32_t id : ids)
    {
        const GameObjectPtr other = GAMEOBJECTMANAGER().FindObject(id);
        int32_t* otherFee = other ? other->FindVariableQuiet<int32_t>(FEE) : nullptr;
        // Objects that are gone, have no FEE or already ask this price are skipped, so ClearBlog
        // runs for real price changes only. With a fee of 5, another object at 8 is changed and
        // one at 5 keeps its blog.
        if (otherFee && *otherFee != fee)
        {
            *otherFee = fee;
            ClearBlog(other);
        }
    }
}
