/*
 * Sends each collected target to the resolved interactor with one animation code. Loading reads
 * the animation name and the optional flag filter; execution resolves targets and interactor
 * first, then filters and sends one target at a time.
 */
#include "quest/commands/actor/ActorGoInteractor.h"

#include "actors/actor/ObjectActionQueries.h"
#include "ai/codes/AnimCodes.h"
#include "core/xml/XMLDocument.h"
#include "objects/GameObject.h"
#include "objects/GameObjectManager.h"
#include "objects/variables/HashKeyCache.h"
#include "quest/QuestCodes.h"
#include "quest/QuestSourceLog.h"

ActorGoInteractor::ActorGoInteractor() : AppObjectAndInteractorCommand(COMMAND_ACTORGOINTERACTOR) {}

bool ActorGoInteractor::LoadParameters(XMLDocument* xml)
{
    if (!AppObjectAndInteractorCommand::LoadParameters(xml))
    {
        return false;
    }
    // The base call has to come first, because the flag bound in Parameters decides whether
    // "hashkey" is required.
    if (m_bCheckHashKey && !xml->GetParameter(false, "hashkey", m_sParameterHashKeyString))
    {
        QuestSourceLog().Console(
            "ActorGoInteractor - Could not load Object m_sParameterHashKeyString");
        return false;
    }
    return true;
}

QuestParameters ActorGoInteractor::Parameters()
{
    return {QuestParameter::Required("name", &m_sAnim,
                                     "ActorGoInteractor - Could not load c_sAnim parameter"),
            QuestParameter::Optional("checkhashkey", &m_bCheckHashKey)};
}

bool ActorGoInteractor::Execute()
{
    if (!CollectTargets() || !ResolveInteractor())
    {
        return false;
    }
    // The key is looked up on the first filtered execution and kept for later ones; 0 means not
    // looked up yet.
    if (m_bCheckHashKey && m_ulParameterHashKey == 0)
    {
        m_ulParameterHashKey = HashKeyCache::LookupOrAdd(m_sParameterHashKeyString);
    }
    const AnimCode code = AnimCodes::FindCode(m_sAnim);
    // A kind that matches nothing leaves this list empty, and the command still succeeds.
    for (const uint32_t id : m_kTargetIds)
    {
        GameObjectPtr target = GAMEOBJECTMANAGER().FindObject(id);
        if (!target)
        {
            return false;
        }
        if (m_bCheckHashKey && !target->GetFlag(m_ulParameterHashKey))
        {
            continue;
        }
        // The interactor handle is not moved, since the following targets need it too.
        SendToObject(std::move(target), m_spInteractor, code);
    }
    return true;
}
