#include "quest/commands/AppObjectCommand.h"

#include "quest/QuestSourceLog.h"
#include "quest/objects/ObjectSelection.h"

bool AppObjectCommand::Load(XMLDocument* xml)
{
    if (!xml)
    {
        return false;
    }
    if (!Command::Load(xml))
    {
        QuestSourceLog().Console("Could not load basic Command data");
        return false;
    }
    Targets().Read(*xml);
    return LoadParameters(xml);
}

bool AppObjectCommand::Save(XMLDocument* xml)
{
    if (!xml)
    {
        return false;
    }
    if (!Command::Save(xml))
    {
        QuestSourceLog().Console("Could not Save basic Command data");
        return false;
    }
    if (!Targets().Write(*xml))
    {
        return false;
    }
    return SaveParameters(xml);
}

STDvector<uint32_t> AppObjectCommand::SelectObjectIds() const
{
    return ObjectSelection::SelectIds(m_sObjectMarker, m_sObjectName, m_sObjectFolder);
}

STDvector<uint32_t> AppObjectCommand::LimitToNumber(STDvector<uint32_t> ids) const
{
    if (m_ulObjectNumber != 0 && m_ulObjectNumber < ids.size())
    {
        ids.resize(m_ulObjectNumber);
    }
    return ids;
}
