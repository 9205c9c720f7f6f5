#pragma once
// The object information panels show an object's local messages as its
// controllers last posted them; before showing them the panels let the
// controllers evaluate the object again, so the lines are current.

#include "objects/GameObjectPtr.h"

#include <cstdint>
#include <string_view>

// How many local messages a controller posts for the panels.
inline constexpr int32_t kPanelLocalMessages = 4;

// The actor controller registered under the name posts the object's status
// as its local messages; nothing for an unknown name or another kind of
// controller.
void ReportToActorController(std::string_view controllerName, const GameObjectPtr& object);

// Plants report through the plant decay rules, other objects through the
// actor controller that holds them.
void RegenerateLocalMessages(const GameObjectPtr& object);
