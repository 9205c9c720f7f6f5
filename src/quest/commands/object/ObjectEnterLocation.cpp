/*
 * Reads the current state and its location once, so that the objects of one execution share them.
 * Each selected object that still exists gets them written to its variables, is placed by
 * SelectPortal and is activated if it was inactive.
 */
#include "quest/commands/object/ObjectEnterLocation.h"

#include "objects/GameObject.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "park/ParkServices.h"
#include "park/online/LocationStatesLink.h"
#include "parkdata/AppGameObject.h"
#include "quest/QuestCodes.h"
#include "quest/objects/ObjectSelection.h"
#include "quest/objects/PortalSearch.h"

ObjectEnterLocation::ObjectEnterLocation() : AppObjectCommand(COMMAND_OBJECTENTERLOCATION) {}

QuestParameters ObjectEnterLocation::Parameters()
{
    return {QuestParameter::Optional("entrancemarker", &m_sEntranceMarker)
                .SavedIf(!m_sEntranceMarker.empty(), "Could not save object entrance")};
}

bool ObjectEnterLocation::Execute()
{
    const STDvector<uint32_t> ids = LimitToNumber(SelectObjectIds());
    const String state = PortalSearch::CurrentStateName();
    const LocationStatesLink* states = PARKSERVICES().locationStates;
    WString location;
    // Without the states link, or when no location is found for the state, the objects get an
    // empty location.
    const bool hasLocation = states && states->GetStateLocation(state, location);
    GameObjectManager& manager = GAMEOBJECTMANAGER();
    for (const uint32_t id : ids)
    {
        const GameObjectPtr object = manager.FindObject(id);
        if (!object)
        {
            continue;
        }
        WString* appLocation = object->FindVariableQuiet<WString>(APPLOCATION);
        String* appState = object->FindVariableQuiet<String>(APPSTATE);
        bool* locationChange = object->FindVariableQuiet<bool>(APPLOCATIONCHANGE);
        // The three variables are written together or not at all. An object that lacks one of them
        // is still placed and activated below.
        if (appLocation && appState && locationChange)
        {
            *locationChange = false;
            *appState = state;
            *appLocation = hasLocation ? location : WString();
        }
        // Placement follows the writing of state and location, so SelectPortal is called on an
        // object that already carries the new values.
        AppGameObject::SelectPortal(object, true, true, m_sEntranceMarker);
        if (!ObjectSelection::IsActive(*object))
        {
            AppGameObject::ActivateObject(object, true);
        }
    }
    return true;
}
