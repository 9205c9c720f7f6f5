#include "quest/commands/gui/CameraLock.h"

#include "ai/services/CameraControllerLink.h"
#include "ai/services/ParkServices.h"
#include "core/XMLDocument.h"
#include "quest/QuestCodes.h"
#include "quest/RequiredLink.h"

CameraLock::CameraLock() : Command(COMMAND_CAMERALOCK) {}

bool CameraLock::LoadParameters(XMLDocument* xml)
{
    xml->GetParameter(true, "lockmove", m_bLockMove);
    xml->GetParameter(true, "lockzoom", m_bLockZoom);
    return true;
}

bool CameraLock::Execute()
{
    if (CameraControllerLink* camera =
            RequiredLink(PARKSERVICES().cameraController, "DIRECTCAMERACONTROLLER"))
    {
        camera->SetLockMove(m_bLockMove);
        camera->SetLockZoom(m_bLockZoom);
    }
    return true;
}
