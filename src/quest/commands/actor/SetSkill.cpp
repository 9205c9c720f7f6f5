#include "quest/commands/actor/SetSkill.h"

#include "core/ErrorImpl.h"
#include "core/XMLDocument.h"
#include "objects/GameObject.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "quest/QuestCodes.h"
#include "quest/commands/QuestCommandSources.h"

#include <algorithm>

SetSkill::SetSkill() : AppObjectCommand(COMMAND_SETSKILL) {}

bool SetSkill::LoadParameters(XMLDocument* xml)
{
    if (!xml)
    {
        return false;
    }
    const char* missing = nullptr;
    if (!xml->GetParameter(false, "name", m_sName))
    {
        missing = "Could not load c_sName parameter";
    }
    else if (!xml->GetParameter(false, "value", m_bValue))
    {
        missing = "Could not load c_sValue parameter";
    }
    else if (!xml->GetParameter(false, "progress", m_fProgress))
    {
        missing = "Could not load c_sProgress parameter";
    }
    if (missing)
    {
        ERRORLOG().At(kActorCommandsSource, __LINE__).Console(missing);
        return false;
    }
    return true;
}

bool SetSkill::Execute()
{
    GameObjectManager& manager = GAMEOBJECTMANAGER();
    STDvector<uint32_t> ids;
    manager.CollectObjectIdsByMarker(ids, m_sObjectFolder, m_sObjectMarker);
    for (const uint32_t id : ids)
    {
        const GameObjectPtr object = manager.FindObject(id);
        const auto* skills =
            object ? object->FindVariableQuiet<STDvector<String>>(SKILLLIST) : nullptr;
        auto* active =
            object ? object->FindVariableQuiet<STDvector<bool>>(SKILLACTIVELIST) : nullptr;
        auto* progress =
            object ? object->FindVariableQuiet<STDvector<float>>(SKILLPROGRESSLIST) : nullptr;
        if (!skills || !active)
        {
            continue;
        }
        const auto skill = std::find(skills->begin(), skills->end(), m_sName);
        if (skill == skills->end())
        {
            continue;
        }
        // Lists out of step (from an old save or a peer) must not be written past their end.
        const size_t index = static_cast<size_t>(skill - skills->begin());
        if (!progress || index >= active->size() || index >= progress->size())
        {
            ERRORLOG()
                .At(kActorCommandsSource, __LINE__)
                .Console("Skill lists of object # are out of step", id);
            continue;
        }
        (*active)[index] = m_bValue;
        (*progress)[index] = m_fProgress;
        return true;
    }
    return false;
}
