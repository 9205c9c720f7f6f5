/*
 * Counts selected objects whose first link is the avatar and compares the count with the required
 * number. The base class runs Compare on its timer and, without "once", for live checks. The
 * selection and the avatar are fetched anew at each run.
 */
#include "quest/objectives/actor/ActorLinked.h"

#include "objects/GameObject.h"
#include "objects/GameObjectManager.h"
#include "objects/links/ObjectLinks.h"
#include "park/ParkServices.h"
#include "park/online/UserManagerLink.h"

bool ActorLinked::Compare()
{
    const STDvector<uint32_t> ids = SelectObjectIds();
    // 0 stands for the whole selection: with 4 objects selected, 0 requires 4 and 2 requires 2.
    const size_t required = m_ulNumObjects > 0 ? m_ulNumObjects : ids.size();
    const UserManagerLink* users = PARKSERVICES().users;
    const GameObjectPtr avatar = users ? users->GetAvatar() : GameObjectPtr();
    // More objects than are selected can never be linked. This test also keeps the loop's index
    // within the ids.
    if (required > ids.size() || !avatar)
    {
        return false;
    }
    GameObjectManager& manager = GAMEOBJECTMANAGER();
    size_t linked = 0;
    for (size_t i = 0; i < required; ++i)
    {
        const GameObjectPtr object = manager.FindObject(ids[i]);
        // An id whose object is gone does not count as linked.
        if (object && GetLinkedObjectId(object, 0) == avatar->id)
        {
            ++linked;
        }
    }
    return linked >= required;
}

QuestParameters ActorLinked::Parameters()
{
    // The save conditions mirror the defaults: "once" starts as true, so only false is written.
    return {QuestParameter::Optional("objectnumber", &m_ulNumObjects)
                .Saved("Could not save Object m_ulNumObjects"),
            QuestParameter::Optional("once", &m_bOnce)
                .SavedIf(!m_bOnce, "Could not save Object m_bOnce"),
            QuestParameter::Optional("updateticks", &m_ulNumUpdateTicks)
                .SavedIf(m_ulNumUpdateTicks >= 2, "Could not save Object m_ulNumUpdateTicks"),
            QuestParameter::Optional("linkstate", &m_bLinkState)
                .Saved("Could not save Object linkstate")};
}
