#pragma once
// The test of a bool variable named by a text, as data lists name them.

#include "objects/GameObjectPtr.h"

#include <string_view>

// True when the object has a true bool variable of that exact name (interned
// without case folding; a new name joins the key table).
bool HasFlagByName(GameObjectPtr object, std::string_view name);
