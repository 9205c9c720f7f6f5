#include "quest/commands/object/ObjectDestroy.h"

#include "core/XMLDocument.h"
#include "parkdata/AppGameObject.h"
#include "quest/QuestCodes.h"

#include <algorithm>

ObjectDestroy::ObjectDestroy() : AppObjectCommand(COMMAND_OBJECTDESTROY) {}

bool ObjectDestroy::LoadParameters(XMLDocument* xml)
{
    xml->GetParameter(true, "objectnumber", m_ulObjectNumber);
    return true;
}

bool ObjectDestroy::Execute()
{
    STDvector<uint32_t> ids = SelectObjectIds();
    ids.resize(std::min<size_t>(ids.size(), std::max<uint32_t>(m_ulObjectNumber, 1)));
    for (const uint32_t id : ids)
    {
        AppGameObject::RemoveObject(id, false, 0, true);
    }
    return true;
}
