#include "quest/objectives/actor/StaffEmployed.h"

#include "core/ErrorImpl.h"
#include "core/StringConvert.h"
#include "core/XMLDocument.h"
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
    m_bFullfilled = count >= m_usNumStaff;
    return m_bFullfilled;
}

WString StaffEmployed::GetDisplayString() const
{
    const WString staff = ObjectiveText::CountedText(u"staff", m_sObjectName, m_usNumStaff != 1);
    return ObjectiveText::FormatInObjectiveSection(m_sText, {staff, ToWString(m_usNumStaff)});
}

bool StaffEmployed::LoadParameters(XMLDocument* xml)
{
    if (!xml->GetParameter(false, "value", m_usNumStaff))
    {
        ERRORLOG()
            .At(u"Source\\ActorObjectives", __LINE__)
            .Console("Could not load number parameter");
        return false;
    }
    return true;
}
