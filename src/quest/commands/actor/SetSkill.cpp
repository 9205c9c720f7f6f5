#include "quest/commands/actor/SetSkill.h"

#include "objects/GameObject.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "quest/QuestCodes.h"
#include "quest/QuestSourceLog.h"

#include <algorithm>

SetSkill::SetSkill() : AppObjectCommand(COMMAND_SETSKILL) {}

QuestParameters SetSkill::Parameters()
{
    return {
        QuestParameter::Required("name", &m_sName, "Could not load c_sName parameter"),
        QuestParameter::Required("value", &m_bValue, "Could not load c_sValue parameter"),
        QuestParameter::Required("progress", &m_fProgress, "Could not load c_sProgress parameter")};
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
            QuestSourceLog().Console("Skill lists of object # are out of step", id);
            continue;
        }
        (*active)[index] = m_bValue;
        (*progress)[index] = m_fProgress;
        return true;
    }
    return false;
}
