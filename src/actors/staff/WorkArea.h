#pragma once
// The square work area of an actor that belongs to a post: its first linked
// object (a staff member's post, a boat's home). The square is centred on the
// path position of the cell-partition cell under the post's POSITION moved by
// its INFLUENCEOFFSET, with the post's INFLUENCERADIUS as half side. The
// controllers of such actors answer their influence questions through these.

#include "objects/GameObjectPtr.h"
#include "platform/pathfinding/PathEngineInterface.h"

// The post (linked object 0), or empty when the actor has none or it is gone.
GameObjectPtr GetWorkAreaPost(GameObjectPtr actor);
// Whether the post has INFLUENCERADIUS.
bool WorkAreaHasInfluence(GameObjectPtr actor);
// The centre; cell -1 without post or when the post's cell has no mesh position.
cPosition GetWorkAreaCentre(GameObjectPtr actor);
// The post's INFLUENCERADIUS and MAXINFLUENCERADIUS; 0 without post.
float GetWorkAreaRadius(GameObjectPtr actor);
float GetWorkAreaMaxRadius(GameObjectPtr actor);
// Writes the post's INFLUENCERADIUS; nothing without post.
void SetWorkAreaRadius(GameObjectPtr actor, float radius);
// True when the centre is valid and the larger of dx² and dy² between the
// point and the centre is at most the square of the radius (the border is
// inside). The squares are 64-bit: coordinates reach tens of thousands of units.
bool IsInWorkArea(GameObjectPtr actor, int32_t x, int32_t y);
