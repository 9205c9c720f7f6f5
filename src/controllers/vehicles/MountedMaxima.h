#pragma once
// The ride measurements that vehicles carry (MOUNTEDVELOCITY,
// MOUNTEDACCELERATION and their maxima) and that their home records as the
// highest values its vehicles reached.

#include "objects/GameObjectPtr.h"

// All mounted values 0, MOUNTEDVELOCITYTRANSLATION (0, 0, 0).
void ResetMountedMotion(GameObjectPtr object);
// MAXMOUNTEDVELOCITY and MAXMOUNTEDACCELERATION 0.
void ResetMountedMaxima(GameObjectPtr object);
// A vehicle whose SCALEMINSPEED differs from its home's starts both maxima
// afresh and takes the home's scale; then the home's maxima are raised to
// the vehicle's.
void RecordMountedMaxima(GameObjectPtr vehicle, GameObjectPtr home);
// The home's maxima and those of every vehicle of its inventory 0.
void ResetHomeMountedMaxima(GameObjectPtr home);
