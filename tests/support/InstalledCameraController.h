#pragma once
// A real, fresh camera controller for a test, installed in
// PARKSERVICES().cameraController while it lives.

#include "InstalledService.h"
#include "game/camera/DirectCameraControllerImpl.h"
#include "park/ParkServices.h"

using InstalledCameraController =
    InstalledService<DirectCameraControllerImpl, &ParkServices::cameraController>;
