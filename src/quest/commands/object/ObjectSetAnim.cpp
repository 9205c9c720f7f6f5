/*
 * Execute collects the targets, resolves the interactor they share and calls SetAnimation for each
 * target, or only for those with a given flag when "checkhashkey" is set. SetAnimation works on
 * copies of the interactor and node name, so one object's own seat does not carry over to the
 * next.
 */
#include "quest/commands/object/ObjectSetAnim.h"

#include "actors/actor/ActorQueries.h"
#include "actors/motion/TargetHelpers.h"
#include "ai/codes/AnimCodes.h"
#include "core/xml/XMLDocument.h"
#include "objects/GameObject.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "objects/variables/HashKeyCache.h"
#include "quest/QuestCodes.h"
#include "quest/QuestSourceLog.h"

ObjectSetAnim::ObjectSetAnim() : AppObjectAndInteractorCommand(COMMAND_SETANIMATIONOBJECT) {}

bool ObjectSetAnim::LoadParameters(XMLDocument* xml)
{
    if (!AppObjectAndInteractorCommand::LoadParameters(xml))
    {
        return false;
    }
    // The flag is filled by the base's load, so this test has to follow it. The "hashkey" tag is
    // demanded only when the flag is set.
    if (m_bCheckHashKey && !xml->GetParameter(false, "hashkey", m_sParameterHashKeyString))
    {
        QuestSourceLog().Console("Could not load Object m_sParameterHashKeyString");
        return false;
    }
    // The interactor tags were read with the target tags.
    return true;
}

QuestParameters ObjectSetAnim::Parameters()
{
    return {QuestParameter::Required("name", &m_sAnim, "Could not load c_sAnim parameter"),
            QuestParameter::Optional("blend", &m_bBlend),
            QuestParameter::Optional("objectkind", &m_sObjectKind),
            QuestParameter::Optional("checkhashkey", &m_bCheckHashKey)};
}

bool ObjectSetAnim::Execute()
{
    if (!CollectTargets())
    {
        return false;
    }
    // The interactor is cleared first so that none is carried over from an earlier execution.
    m_spInteractor = GameObjectPtr();
    ResolveInteractor();
    if (m_bCheckHashKey && m_ulParameterHashKey == 0)
    {
        m_ulParameterHashKey = HashKeyCache::LookupOrAdd(m_sParameterHashKeyString);
    }
    GameObjectManager& manager = GAMEOBJECTMANAGER();
    for (const uint32_t id : m_kTargetIds)
    {
        const GameObjectPtr object = manager.FindObject(id);
        if (!object)
        {
            return false;
        }
        // A target without the flag is passed over and does not make the command fail.
        if (!m_bCheckHashKey || object->GetFlag(m_ulParameterHashKey))
        {
            SetAnimation(object);
        }
    }
    return true;
}

void ObjectSetAnim::SetAnimation(const GameObjectPtr& object) const
{
    const AnimCode code = AnimCodes::FindCode(m_sAnim);
    GameObjectPtr interactor = m_spInteractor;
    String nodeName = m_sInteractorNodeName;
    // This -1 is passed on unless the object's own seat is used below; there the stored difference
    // replaces it, or 0 if none is stored.
    int32_t difference = -1;
    const size_t index = static_cast<size_t>(code);
    // The size test guards the table access. A code outside the table counts as not seated, and so
    // does a negative one, which the cast turns into a huge index.
    if (!interactor && index < AnimCodes::Kind.size() &&
        AnimCodes::Kind[index] == AnimCodes::kindSeated)
    {
        // A seated animation without an interactor uses the object's own seat.
        interactor = GetInteractor(object);
        const int32_t* ownDifference = object->FindVariableQuiet<int32_t>(INTERACTORDIFF);
        const String* ownNode = object->FindVariableQuiet<String>(INTERACTORNODENAME);
        difference = ownDifference ? *ownDifference : 0;
        nodeName = ownNode ? *ownNode : String();
    }
    if (m_bBlend)
    {
        // Both calls take the same five values but in a different order, so a change to one cannot
        // be copied to the other as it stands.
        SetActorInteractorTarget(object, code, interactor, difference, nodeName);
    }
    else
    {
        SetActorTarget(object, interactor, code, nodeName, difference);
    }
}
