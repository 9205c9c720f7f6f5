/*
 * Makes sure a current camera frame exists, creating a camera object over the terrain when the
 * first query finds none.
 */
#include "game/camera/MasterCamera.h"

#include "core/ErrorImpl.h"
#include "park/ParkServices.h"
#include "park/ui/CameraSystemLink.h"
#include "park/world/TerrainSectionLink.h"
#include "parkdata/AppGameObject.h"

bool EnsureMasterCamera()
{
    CameraSystemLink* cameras = PARKSERVICES().cameras;
    CameraSystemLink::CameraFrame frame;
    if (!cameras || cameras->GetCurrentCameraFrame(frame))
    {
        return cameras != nullptr;
    }
    ERRORLOG()
        .At(u"Source\\LoadSaveImpl", __LINE__)
        .Console("Load: no master camera loaded, init own master camera");
    const TerrainSectionLink* terrain = PARKSERVICES().terrainSection;
    // Without a terrain section the camera starts at a default-constructed point instead of the
    // terrain's centre.
    AppGameObject::CreateObject(u"master", u"camera", terrain ? terrain->GetCentre() : NiPoint3(),
                                AppGameObject::kDefaultRotation, true, 0, 0, 0);
    // The result of the creation is not looked at; a second frame query decides whether a camera
    // is there now.
    if (!cameras->GetCurrentCameraFrame(frame))
    {
        ERRORLOG().At(u"Source\\LoadSaveImpl", __LINE__).Console("no master camera available!");
        return false;
    }
    return true;
}
