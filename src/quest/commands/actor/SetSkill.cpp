/*
 * Walks the marked objects until one has the named skill, then writes its state and progress. The
 * three skill lists are parallel: a skill's position in the name list is also its position in the
 * state and progress lists. The inherited object name and number are not used.
 */
#include "quest/commands/actor/SetSkill.h"

#include "objects/GameObject.h"
#include "objects/Keywords.h"
#include "quest/QuestCodes.h"
#include "quest/QuestSourceLog.h"
#include "quest/objects/ObjectSelection.h"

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
    for (const GameObjectPtr& object :
         ObjectSelection::MarkedObjects(m_sObjectFolder, m_sObjectMarker))
    {
        const auto* skills = object->FindVariableQuiet<STDvector<String>>(SKILLLIST);
        auto* active = object->FindVariableQuiet<STDvector<bool>>(SKILLACTIVELIST);
        auto* progress = object->FindVariableQuiet<STDvector<float>>(SKILLPROGRESSLIST);
        // Objects without these lists are passed over silently, whereas a missing progress list is
        // logged below, once the skill is found.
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
        // A skill third in the name list has index 2, so both other lists need at least three
        // entries. A mismatch only skips this object, and the search goes on.
        if (!progress || index >= active->size() || index >= progress->size())
        {
            QuestSourceLog().Console("Skill lists of object # are out of step", object->id);
            continue;
        }
        (*active)[index] = m_bValue;
        (*progress)[index] = m_fProgress;
        // Later objects with the same skill stay unchanged.
        return true;
    }
    return false;
}
