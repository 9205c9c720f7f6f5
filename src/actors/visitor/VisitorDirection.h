#pragma once
// A strolling visitor's preferred direction: it walks on in a line towards way
// cells it has not just walked on, sweeping outwards in 45° steps when the way
// ahead is used up, and now and then turns within its current 45° sector.

#include "objects/GameObjectPtr.h"

// True when a direction towards a fresh way cell was found; PREFERREDDIRECTION
// then holds it. False leaves the first direction whose cell was walked on
// recently, or -1 when no direction finds a way cell.
bool ChoosePreferredDirection(GameObjectPtr visitor);
