/*
 * Creates an object from a record, writes the marker into it and passes it to the marketplace
 * controller. The marker is written before the handover, so the market receives the object already
 * marked.
 */
#include "quest/commands/market/MarketAddObject.h"

#include "economy/market/MarketplaceController.h"
#include "objects/Keywords.h"
#include "quest/QuestCodes.h"
#include "quest/QuestSourceLog.h"
#include "quest/commands/CommandObjects.h"

MarketAddObject::MarketAddObject() : AppObjectCommand(COMMAND_MARKETADDOBJECT) {}

// The list is built from scratch rather than from the base class's list, although the members it
// fills are inherited.
QuestParameters MarketAddObject::Parameters()
{
    return {QuestParameter::Required("objectfolder", &m_sObjectFolder,
                                     "Could not load type c_sObjectFolderTag"),
            QuestParameter::Required("objectname", &m_sObjectName,
                                     "Could not load type c_sObjectNameTag"),
            QuestParameter::Optional("objectmarker", &m_sObjectMarker)};
}

bool MarketAddObject::Execute()
{
    const GameObjectPtr object = CommandObjects::Create(m_sObjectName, m_sObjectFolder);
    if (!object)
    {
        QuestSourceLog().Console("Could not create object (#/#) for the market", m_sObjectName,
                                 m_sObjectFolder);
        return false;
    }
    // A marker the object already carries is overwritten in place, and the variable is added only
    // when it is missing. The quiet lookup suits this, since a missing variable is a normal case
    // here.
    if (WString* marker = object->FindVariableQuiet<WString>(OBJECTMARKER))
    {
        *marker = m_sObjectMarker;
    }
    else
    {
        object->AddVariable<WString>("objectmarker", m_sObjectMarker);
    }
    MarketplaceController::AddOffer(object);
    return true;
}
