#pragma once
// What most callers ask of the park's camera slot, with the answer for a run
// without a camera system: no current camera, no master camera.

#include <cstdint>

class NiCamera;

// The master's engine camera the frame is drawn with, or null.
NiCamera* CurrentCamera();
// The id of the master camera's object, or 0.
uint32_t MasterCameraId();
