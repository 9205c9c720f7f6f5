/*
 * Looks up one object by marker and folder and, if it is active, hands its id to the camera
 * controller. A missing or inactive object, or no controller link, ends the command with true and
 * leaves the camera alone.
 */
#include "quest/commands/object/CameraChase.h"

#include "objects/GameObject.h"
#include "park/ParkServices.h"
#include "park/ui/CameraControllerLink.h"
#include "quest/QuestCodes.h"
#include "quest/RequiredLink.h"
#include "quest/objects/ObjectSelection.h"

CameraChase::CameraChase() : AppObjectCommand(COMMAND_CAMERACHASE) {}

QuestParameters CameraChase::Parameters()
{
    return {QuestParameter::Optional("follow", &m_bFollow)};
}

bool CameraChase::Execute()
{
    if (m_sObjectMarker.empty() || m_sObjectFolder.empty())
    {
        return false;
    }
    const GameObjectPtr object =
        ObjectSelection::FindFirst(m_sObjectMarker, WString(), m_sObjectFolder);
    if (!object || !ObjectSelection::IsActive(*object))
    {
        return true;
    }
    CameraControllerLink* camera =
        RequiredLink(PARKSERVICES().cameraController, "camera controller");
    if (!camera)
    {
        return true;
    }
    camera->FollowObject(object->id);
    // Without "follow" the interactor id is 0 and chase mode is set to false, though FollowObject
    // has still been called.
    camera->SetCameraInteractor(m_bFollow ? object->id : 0, "");
    camera->SetChaseMode(m_bFollow);
    return true;
}
