#pragma once
// Points along a path of the pathfinding library, for drawing it.

#include "engine/main/math/NiPoint3.h"

#include <vector>

class iPath;

// Fills points with the path's waypoints as (x, y, 0). A middle waypoint is
// left out when it lies closer than length to the last point kept and the
// path turns there by less than angle degrees, so runs of nearly equal
// waypoints do not crowd the drawing. False, with no points, for a path of
// fewer than two waypoints.
bool SamplePathPoints(const iPath* path, std::vector<NiPoint3>& points, float angle, float length);
