#include "quest/objectives/actor/ActorLinked.h"

#include "ai/services/ParkServices.h"
#include "ai/services/UserManagerLink.h"
#include "core/ErrorImpl.h"
#include "core/XMLDocument.h"
#include "objects/GameObject.h"
#include "objects/GameObjectManager.h"
#include "objects/ObjectLinks.h"
#include "quest/QuestSystem.h"

namespace {
ErrorImpl& ActorLinkedLog(uint32_t line)
{
    return ERRORLOG().At(u"Source\\ActorObjectives", line);
}
} // namespace

bool ActorLinked::CheckLinks() const
{
    const STDvector<uint32_t> ids = SelectObjectIds();
    const size_t required = m_ulNumObjects > 0 ? m_ulNumObjects : ids.size();
    const UserManagerLink* users = PARKSERVICES().users;
    const GameObjectPtr avatar = users ? users->GetAvatar() : GameObjectPtr();
    if (required > ids.size() || !avatar)
    {
        return false;
    }
    GameObjectManager& manager = GAMEOBJECTMANAGER();
    size_t linked = 0;
    for (size_t i = 0; i < required; ++i)
    {
        const GameObjectPtr object = manager.FindObject(ids[i]);
        if (object && GetLinkedObjectId(object, 0) == avatar->id)
        {
            ++linked;
        }
    }
    return linked >= required;
}

bool ActorLinked::IsFulfilled()
{
    if (!m_bOnce)
    {
        m_bFullfilled = CheckLinks();
    }
    return m_bFullfilled;
}

void ActorLinked::OnLoaded(XMLDocument* /*xml*/)
{
    m_watch.Start(GetUniqueCallbackName("ActorLinked::Update"), this, &ActorLinked::Update,
                  m_ulNumUpdateTicks);
}

bool ActorLinked::Evaluate(const Objective& event)
{
    return ObjectiveWatch::AcceptOwnPost(*this, event);
}

bool ActorLinked::Update(const EventData& /*event*/)
{
    if (CheckLinks())
    {
        QUESTSYSTEM().NotifyObjective(this);
    }
    return false;
}

bool ActorLinked::LoadParameters(XMLDocument* xml)
{
    xml->GetParameter(true, "objectnumber", m_ulNumObjects);
    xml->GetParameter(true, "once", m_bOnce);
    xml->GetParameter(true, "linkstate", m_bLinkState);
    xml->GetParameter(true, "updateticks", m_ulNumUpdateTicks);
    return true;
}

bool ActorLinked::SaveParameters(XMLDocument* xml)
{
    if (!xml->Parameter("objectnumber", m_ulNumObjects))
    {
        ActorLinkedLog(__LINE__).Console("Could not save Object m_ulNumObjects");
        return false;
    }
    if (!m_bOnce && !xml->Parameter("once", m_bOnce))
    {
        ActorLinkedLog(__LINE__).Console("Could not save Object m_bOnce");
        return false;
    }
    if (m_ulNumUpdateTicks >= 2 && !xml->Parameter("updateticks", m_ulNumUpdateTicks))
    {
        ActorLinkedLog(__LINE__).Console("Could not save Object m_ulNumUpdateTicks");
        return false;
    }
    if (!xml->Parameter("linkstate", m_bLinkState))
    {
        ActorLinkedLog(__LINE__).Console("Could not save Object linkstate");
        return false;
    }
    return true;
}
