#pragma once
// The tests that several command items share.

#include "objects/GameObjectPtr.h"

#include <cstdint>

class GameObject;
class GuiCommandItemParent;

namespace commanditems {

// The target state of an avatar busy with an operate or talk order.
constexpr int32_t kBusyState = 5;

// The build system is placing the object.
bool IsBeingPlaced(const GameObject& object);
// The build system holds the object picked up.
bool IsCarried(const GameObject& object);
// The active user's avatar, unless it is busy with an operate or talk order (target state 5
// with any animation but 110).
GameObjectPtr FreeAvatar();
// The avatar is free and the object within its reach.
bool IsInAvatarReach(const GameObjectPtr& object);
// Lets the build system stop the camera's chase.
void EndCameraChase();
// The disposal flag of the economy: selling and laying off allowed.
bool IsDisposalAllowed();
// Removes the object as sold, booking its sale value, with no undo record.
void RemoveSold(uint32_t id);

// The command panel's object found anew (another parent's object as it is).
GameObjectPtr ResolvePanelObject(GuiCommandItemParent* parent);

} // namespace commanditems
