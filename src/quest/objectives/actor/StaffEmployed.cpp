/*
 * Counts the matching active staff afresh at each check, so the fulfilled flag can also fall back
 * to false.
 */
#include "quest/objectives/actor/StaffEmployed.h"

#include "core/StringConvert.h"
#include "objects/GameObject.h"
#include "objects/Keywords.h"
#include "quest/ObjectiveText.h"
#include "quest/objects/ObjectSelection.h"

bool StaffEmployed::IsFulfilled()
{
    uint32_t count = 0;
    for (const GameObjectPtr& staff : ObjectSelection::FlaggedObjects(STAFF))
    {
        if (staff->recordName == m_sObjectName && ObjectSelection::IsActive(*staff))
        {
            ++count;
        }
    }
    // With 3 wanted, 3 active members give true and 2 give false; with 0 wanted it holds even
    // without staff.
    m_bFullfilled = count >= m_usNumStaff;
    return m_bFullfilled;
}

WString StaffEmployed::GetDisplayString() const
{
    // The flag is false for exactly 1 and true for other numbers, 0 included.
    const WString staff = ObjectiveText::CountedText(u"staff", m_sObjectName, m_usNumStaff != 1);
    return ObjectiveText::FormatInObjectiveSection(m_sText, {staff, ToWString(m_usNumStaff)});
}

QuestParameters StaffEmployed::Parameters()
{
    return {QuestParameter::Required("value", &m_usNumStaff, "Could not load number parameter")};
}
