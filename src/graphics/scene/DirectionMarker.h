#pragma once
// The developer tools' direction marker: an arrow along the x axis with a
// vertical and a cross bar at its foot, drawn as lines in one colour, placed
// at a position and turned about the z axis.

#include "engine/main/math/NiPoint3.h"

class NiNode;

// Hangs the marker under parent; nothing without a parent.
void CreateDirectionMarker(NiNode* parent, const NiPoint3& position, float angle, float red,
                           float green, float blue);
