#include "quest/commands/object/IntroduceDisease.h"

#include "core/ErrorImpl.h"
#include "core/MTRand.h"
#include "core/XMLDocument.h"
#include "objects/GameObject.h"
#include "objects/Keywords.h"
#include "quest/QuestCodes.h"
#include "quest/objects/ObjectParameterOperations.h"
#include "quest/objects/ObjectSelection.h"

namespace {
ErrorImpl& DiseaseCommandLog(uint32_t line)
{
    return ERRORLOG().At(u"Source\\ObjectCommands", line);
}
} // namespace

IntroduceDisease::IntroduceDisease() : AppObjectCommand(COMMAND_INTRODUCEDISEASE) {}

bool IntroduceDisease::LoadParameters(XMLDocument* xml)
{
    xml->GetParameter(true, "value", m_sParamterValue);
    if (!xml->GetParameter(false, "objectkind", m_sType))
    {
        DiseaseCommandLog(__LINE__).Console("Could not load objectkind");
        return false;
    }
    return true;
}

bool IntroduceDisease::SaveParameters(XMLDocument* xml)
{
    if (!xml->Parameter("value", m_sParamterValue))
    {
        DiseaseCommandLog(__LINE__).Console("Could not save Object m_sParamterValue");
        return false;
    }
    if (!xml->Parameter("objectkind", m_sType))
    {
        DiseaseCommandLog(__LINE__).Console("Could not save Object m_sType");
        return false;
    }
    return true;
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
