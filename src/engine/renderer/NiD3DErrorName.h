#pragma once
// The name of a Direct3D result code for the renderer's diagnostic texts.

#include <cstdint>

// The code's name ("D3DERR_INVALIDCALL"), "UNKNOWN!" for a code without one,
// success included. Never null.
const char* NiD3DErrorName(uint32_t result);
