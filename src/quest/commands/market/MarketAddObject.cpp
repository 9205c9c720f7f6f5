#include "quest/commands/market/MarketAddObject.h"

#include "core/ErrorImpl.h"
#include "core/XMLDocument.h"
#include "economy/MarketplaceController.h"
#include "objects/Keywords.h"
#include "quest/QuestCodes.h"
#include "quest/WideTag.h"
#include "quest/commands/CommandObjects.h"
#include "quest/commands/QuestCommandSources.h"

MarketAddObject::MarketAddObject() : AppObjectCommand(COMMAND_MARKETADDOBJECT) {}

bool MarketAddObject::LoadParameters(XMLDocument* xml)
{
    if (!WideTag::Read(*xml, false, "objectfolder", m_sObjectFolder))
    {
        ERRORLOG()
            .At(kObjectCommandsSource, __LINE__)
            .Console("Could not load type c_sObjectFolderTag");
        return false;
    }
    if (!WideTag::Read(*xml, false, "objectname", m_sObjectName))
    {
        ERRORLOG()
            .At(kObjectCommandsSource, __LINE__)
            .Console("Could not load type c_sObjectNameTag");
        return false;
    }
    WideTag::Read(*xml, true, "objectmarker", m_sObjectMarker);
    return true;
}

bool MarketAddObject::Execute()
{
    const GameObjectPtr object = CommandObjects::Create(m_sObjectName, m_sObjectFolder);
    if (!object)
    {
        ERRORLOG()
            .At(kObjectCommandsSource, __LINE__)
            .Console("Could not create object (#/#) for the market", m_sObjectName,
                     m_sObjectFolder);
        return false;
    }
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
