/*
 * Makes objects for creating commands by calling AppGameObject with one fixed set of placement
 * arguments.
 */
#include "quest/commands/CommandObjects.h"

#include "parkdata/AppGameObject.h"

GameObjectPtr CommandObjects::Create(const WString& record, const WString& folder)
{
    return AppGameObject::CreateObject(record, folder, NiPoint3(0.0f, 0.0f, 0.0f),
                                       AppGameObject::kDefaultRotation, true, 0, 0, 0);
}
