#pragma once
// The view of a location needs the master camera. A level file brings its own; a location
// without one (a level that holds none, or one a location service sent, which keeps its
// camera to itself) gets one over the centre of the terrain.

// True when a master camera is there afterwards.
bool EnsureMasterCamera();
