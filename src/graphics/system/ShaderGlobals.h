#pragma once
// The shaders' global constants set by name from the values the scene keeps:
// raw bytes, floats, colours, and points with a fourth component.

#include <cstdint>

class NiColorA;
class NiPoint3;

namespace ShaderGlobals {

void Set(const char* name, uint32_t size, const void* data);
void Set(const char* name, float value);
void Set(const char* name, const NiColorA& value);
void Set(const char* name, const NiPoint3& value, float w);
// "ColorBase" back to white, the base colour of graphics without their own.
void ResetColorBase();

} // namespace ShaderGlobals
