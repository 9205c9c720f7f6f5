/*
 * Creates an object from a name and folder and puts it up as a marketplace offer, tagged with an
 * optional marker. Loading requires both name and folder, and Execute fails when the object cannot
 * be created.
 */
#include "quest/MarketAddObject.h"

#include "core/ErrorImpl.h"
#include "core/XMLDocument.h"
#include "economy/MarketplaceController.h"
#include "parkdata/AppGameObject.h"
#include "quest/QuestCodes.h"
#include "quest/QuestCommandSources.h"
#include "quest/WideTag.h"

MarketAddObject::MarketAddObject() : AppObjectCommand(COMMAND_MARKETADDOBJECT) {}

bool MarketAddObject::LoadParameters(XMLDocument* xml)
{
    // No null check here: the inherited Load rejects a null document before calling this.
    if (!WideTag::Read(*xml, false, "objectfolder", m_sObjectFolder))
    {
        ERRORLOG()
            .At(kObjectCommandsSource, __LINE__)
            .Console("Could not load type c_sObjectFolderTag");
        return false;
    }
    if (!WideTag::Read(*xml, false, "objectname", m_sObjectName))
    {
        ERRORLOG().At(kObjectCommandsSource, __LINE__).Console("Could not load type c_sObjectNameTag");
        return false;
    }
    // Reads the marker as well as the name, whereas the inherited Load takes the name only when
    // there is no marker.
    WideTag::Read(*xml, true, "objectmarker", m_sObjectMarker);
    return true;
}

bool MarketAddObject::Execute()
{
    const GameObjectPtr object =
        AppGameObject::CreateObject(m_sObjectName, m_sObjectFolder, NiPoint3(0.0f, 0.0f, 0.0f),
                                    AppGameObject::kDefaultRotation, true, 0, 0, 0);
    if (!object)
    {
        ERRORLOG()
            .At(kObjectCommandsSource, __LINE__)
            .Console("Could not create object (#/#) for the market", m_sObjectName,
                     m_sObjectFolder);
        return false;
    }
    bool added = false;
    // The marker is attached before the offer is added, so the object already carries it when the
    // marketplace receives it.
    object->AddVariableRef<WString>("objectmarker", added) = m_sObjectMarker;
    MarketplaceController::AddOffer(object);
    return true;
}
