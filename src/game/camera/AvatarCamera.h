#pragma once
// The camera of the park states follows the avatar: it chases the object that
// guides or carries the avatar and turns to the avatar itself.

// Without an avatar or a guide object the camera keeps its settings; false then.
// With chase, the camera controller's chase mode is switched on first.
bool PointCameraAtAvatar(bool chase);
