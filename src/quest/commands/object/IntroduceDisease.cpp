/*
 * Gathers the active animals whose kind matches, draws one of them at random and writes the value
 * text into its disease variable, adding the variable if the animal has none. Finding no match
 * counts as success.
 */
#include "quest/commands/object/IntroduceDisease.h"

#include "core/MTRand.h"
#include "objects/GameObject.h"
#include "objects/Keywords.h"
#include "quest/QuestCodes.h"
#include "quest/objects/ObjectParameterOperations.h"
#include "quest/objects/ObjectSelection.h"

IntroduceDisease::IntroduceDisease() : AppObjectCommand(COMMAND_INTRODUCEDISEASE) {}

QuestParameters IntroduceDisease::Parameters()
{
    return {QuestParameter::Optional("value", &m_sParamterValue)
                .Saved("Could not save Object m_sParamterValue"),
            QuestParameter::Required("objectkind", &m_sType, "Could not load objectkind")
                .Saved("Could not save Object m_sType")};
}

bool IntroduceDisease::Execute()
{
    m_ulParameterHashKey = DISEASE;
    std::vector<GameObjectPtr> candidates;
    for (GameObjectPtr& animal : ObjectSelection::FlaggedObjects(ANIMAL))
    {
        if (ObjectSelection::HasKind(*animal, m_sType) && ObjectSelection::IsActive(*animal))
        {
            candidates.push_back(std::move(animal));
        }
    }
    if (candidates.empty())
    {
        return true;
    }
    // The empty case has to be handled before this, since 0 - 1 would wrap to a huge index. The
    // bound is the last index, not the count: three candidates pass 2, a single one passes 0.
    const uint32_t last = static_cast<uint32_t>(candidates.size() - 1);
    GameObjectPtr& chosen = candidates[MTRAND().NextUpTo(last)];
    if (chosen->HasVariable<String>(m_ulParameterHashKey))
    {
        SetObjectParameter<String>(m_ulParameterHashKey, m_sParamterValue, chosen);
    }
    else
    {
        chosen->AddVariable<String>("disease", m_sParamterValue);
    }
    return true;
}
