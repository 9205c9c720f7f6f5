#pragma once
// A strolling visitor's preferred direction: it walks on in a line towards way
// cells it has not just walked on, sweeping outwards in 45° steps when the way
// ahead is used up, and now and then turns within its current 45° sector.

#include "objects/AnimCode.h"
#include "objects/GameObjectPtr.h"

#include <cstdint>

// True when a direction towards a fresh way cell was found; PREFERREDDIRECTION
// then holds it. False leaves the first direction whose cell was walked on
// recently, or -1 when no direction finds a way cell.
bool ChoosePreferredDirection(GameObjectPtr visitor);
// The way cell next to the visitor's CELL that lies in the 45° sector around
// the heading and where the visitor can stand with the animation; cell and the
// direction towards it. False when there is none.
bool FindWayCellInDirection(GameObjectPtr visitor, float heading, AnimCode code, int32_t& cell,
                            float& direction);
