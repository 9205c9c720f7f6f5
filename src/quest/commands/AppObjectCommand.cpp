/*
 * Wraps the shared target tags around a derived command's own parameters and gives its Execute the
 * matching ids, which callers pass through LimitToNumber.
 */
#include "quest/commands/AppObjectCommand.h"

#include "quest/objects/ObjectSelection.h"

bool AppObjectCommand::Load(XMLDocument* xml)
{
    return LoadWithTargets(xml, Targets()) && LoadParameters(xml);
}

bool AppObjectCommand::Save(XMLDocument* xml)
{
    return SaveWithTargets(xml, Targets());
}

STDvector<uint32_t> AppObjectCommand::SelectObjectIds() const
{
    return ObjectSelection::SelectIds(m_sObjectMarker, m_sObjectName, m_sObjectFolder);
}

STDvector<uint32_t> AppObjectCommand::LimitToNumber(STDvector<uint32_t> ids) const
{
    // With five ids, a number of 2 keeps the first two, while 0 or 9 keeps all five.
    if (m_ulObjectNumber != 0 && m_ulObjectNumber < ids.size())
    {
        ids.resize(m_ulObjectNumber);
    }
    return ids;
}
