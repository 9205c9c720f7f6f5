#pragma once
// The build-information text of the trade-shop information panel: why the
// build tools refuse the current placement, or how to place the object (with
// the length of the rail being laid).

#include "core/Strings.h"

#include <cstdint>

class GameObject;

namespace tradeshopinfo {

// The text key of a refusal code 1 to 11; null for any other code.
const char16_t* RefusalKey(int32_t code);
// The message for the object; the collider names the object that blocks a placement
// (code 6), railLength is the length of the rail being built.
WString BuildMessage(const GameObject& object, int32_t errorCode, uint32_t colliderId,
                     float railLength);

} // namespace tradeshopinfo
