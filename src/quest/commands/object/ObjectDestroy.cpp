/*
 * Selects object ids, cuts the list to the wanted number and removes each object left in it.
 */
#include "quest/commands/object/ObjectDestroy.h"

#include "parkdata/AppGameObject.h"
#include "quest/QuestCodes.h"

#include <algorithm>

ObjectDestroy::ObjectDestroy() : AppObjectCommand(COMMAND_OBJECTDESTROY) {}

QuestParameters ObjectDestroy::Parameters()
{
    return {QuestParameter::Optional("objectnumber", &m_ulObjectNumber)};
}

bool ObjectDestroy::Execute()
{
    STDvector<uint32_t> ids = SelectObjectIds();
    // The list can only shrink: of five ids, a number of 0 keeps one and 9 keeps all five.
    ids.resize(std::min<size_t>(ids.size(), std::max<uint32_t>(m_ulObjectNumber, 1)));
    for (const uint32_t id : ids)
    {
        AppGameObject::RemoveObject(id, false, 0, true);
    }
    return true;
}
