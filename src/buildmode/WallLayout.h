#pragma once
// Lays a wall (a fence section or a track segment) out between two points: its
// end points, its position and its extents follow the points.

#include "objects/GameObjectPtr.h"

class NiPoint3;

// a is the back end, b the front end. With the connection distance the ends are pulled in
// by the wall's CONNECTIONDISTANCE; with snap the wall is placed on the ground between them.
void LayOutWall(const NiPoint3& a, const GameObjectPtr& wall, const NiPoint3& b,
                bool withConnection, bool snap);
