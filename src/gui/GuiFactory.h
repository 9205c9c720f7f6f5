#pragma once
// Makes a blank widget from its kind alone, for containers that stand a blank
// widget in for one that a layout lacks.

#include <cstdint>

namespace gui {

class Component;

// A new parentless widget at (0, 0) of size 0 x 0, owned by the caller; null
// (with a debug entry) for a kind the factory does not build.
Component* GuiFactory(int32_t kind);

} // namespace gui
