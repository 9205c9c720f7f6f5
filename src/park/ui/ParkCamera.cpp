/*
 * Both functions fetch the camera system from the park services on each call, so no camera pointer
 * is kept here.
 */
#include "park/ui/ParkCamera.h"

#include "park/ParkServices.h"
#include "park/ui/CameraSystemLink.h"

NiCamera* CurrentCamera()
{
    const CameraSystemLink* cameras = PARKSERVICES().cameras;
    return cameras ? cameras->GetCurrentCamera() : nullptr;
}

uint32_t MasterCameraId()
{
    const CameraSystemLink* cameras = PARKSERVICES().cameras;
    return cameras ? cameras->GetMaster() : 0;
}
