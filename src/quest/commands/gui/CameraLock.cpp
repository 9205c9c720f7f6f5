/*
 * Passes two optional lock flags to the camera controller.
 */
#include "quest/commands/gui/CameraLock.h"

#include "park/ParkServices.h"
#include "park/ui/CameraControllerLink.h"
#include "quest/QuestCodes.h"
#include "quest/RequiredLink.h"

CameraLock::CameraLock() : Command(COMMAND_CAMERALOCK) {}

QuestParameters CameraLock::Parameters()
{
    return {QuestParameter::Optional("lockmove", &m_bLockMove),
            QuestParameter::Optional("lockzoom", &m_bLockZoom)};
}

bool CameraLock::Execute()
{
    // Without a controller the locks are dropped, yet the command reports success, so its result
    // does not show whether they were applied.
    if (CameraControllerLink* camera =
            RequiredLink(PARKSERVICES().cameraController, "DIRECTCAMERACONTROLLER"))
    {
        camera->SetLockMove(m_bLockMove);
        camera->SetLockZoom(m_bLockZoom);
    }
    return true;
}
