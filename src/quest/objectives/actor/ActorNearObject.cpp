/*
 * Looks at the selected objects on a timer and posts the objective for those that are near.
 * Evaluate then accepts the post. Derived classes can replace the reference point or watch the
 * objects examined, while Update keeps the order of the steps.
 */
#include "quest/objectives/actor/ActorNearObject.h"

#include "objects/GameObject.h"
#include "objects/GameObjectManager.h"
#include "park/ParkServices.h"
#include "park/online/UserManagerLink.h"
#include "park/quest/QuestSystemLink.h"
#include "parkdata/AppGameObject.h"
#include "quest/objects/ObjectSelection.h"

void ActorNearObject::OnLoaded(XMLDocument* /*xml*/)
{
    m_watch.Start(GetUniqueCallbackName(String(m_className) + "::Update"), this,
                  &ActorNearObject::Update, m_ulNumUpdateTicks);
}

// Without an avatar the distance is left untouched and false is returned, so the caller must not
// use it then.
bool ActorNearObject::ReferencePoint(const GameObjectPtr& object, float& distance) const
{
    const UserManagerLink* users = PARKSERVICES().users;
    const GameObjectPtr avatar = users ? users->GetAvatar() : GameObjectPtr();
    if (!avatar)
    {
        return false;
    }
    distance = AppGameObject::PlanarDistance(object, avatar);
    return true;
}

bool ActorNearObject::Update(const EventData& /*event*/)
{
    GameObjectManager& manager = GAMEOBJECTMANAGER();
    // The selection is made anew at each check, so objects that appear or vanish later are taken
    // into account.
    for (const uint32_t id : SelectObjectIds())
    {
        const GameObjectPtr object = manager.FindObject(id);
        if (!object)
        {
            continue;
        }
        OnObjectExamined(*object);
        float distance = 0.0f;
        // ReferencePoint fills the distance, so it must come before the comparison. The limit
        // itself is excluded: with a limit of 5, 4.9 is near and 5 is not.
        if (ObjectSelection::IsActive(*object) && ReferencePoint(object, distance) &&
            distance < m_fDistance)
        {
            PARKSERVICES().quests->NotifyObjective(this);
        }
    }
    return false;
}

QuestParameters ActorNearObject::Parameters()
{
    // The distance is required, so an objective loaded from a quest does not fall back on the
    // large default.
    return {QuestParameter::Required("distance", &m_fDistance, "Could not load object m_fDistance")
                .Saved("Could not save Object m_fDistance"),
            QuestParameter::Optional("updateticks", &m_ulNumUpdateTicks)
                .SavedIf(m_ulNumUpdateTicks >= 2, "Could not save Object m_ulNumUpdateTicks")};
}
