/*
 * Finds the avatar and its guide object, then makes the guide the camera's interactor and the
 * avatar its look-at target.
 */
#include "game/camera/AvatarCamera.h"

#include "park/ParkServices.h"
#include "park/online/UserManagerLink.h"
#include "park/ui/CameraControllerLink.h"
#include "parkdata/AppGameObject.h"

bool PointCameraAtAvatar(bool chase)
{
    const UserManagerLink* users = PARKSERVICES().users;
    GameObjectPtr avatar = users ? users->GetAvatar() : nullptr;
    if (!avatar)
    {
        return false;
    }
    const GameObjectPtr guide = AppGameObject::ResolveGuideObject(avatar);
    if (!guide)
    {
        return false;
    }
    CameraControllerLink& camera = *PARKSERVICES().cameraController;
    // The mode is only switched on here: with chase false, a chase mode already set stays.
    if (chase)
    {
        camera.SetChaseMode(true);
    }
    camera.SetCameraInteractor(guide->id, "");
    camera.SetLookAt(avatar->id, "");
    return true;
}
