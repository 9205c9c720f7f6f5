/*
 * Typed values all end in the raw byte overload, which hands them to the shader creator under the
 * given name. Colours and points are first packed into four consecutive floats, 16 bytes, so the
 * upload does not depend on their class layout.
 */
#include "graphics/system/ShaderGlobals.h"

#include "engine/main/math/NiColorA.h"
#include "engine/main/math/NiPoint3.h"
#include "engine/main/render/NiShaderCreator.h"

namespace ShaderGlobals {

void Set(const char* name, uint32_t size, const void* data)
{
    NiShaderCreator::SetGlobalConstant(name, size, data);
}

void Set(const char* name, float value)
{
    Set(name, sizeof(value), &value);
}

void Set(const char* name, const NiColorA& value)
{
    const float data[4] = {value.r, value.g, value.b, value.a};
    Set(name, sizeof(data), data);
}

void Set(const char* name, const NiPoint3& value, float w)
{
    const float data[4] = {value.x, value.y, value.z, w};
    Set(name, sizeof(data), data);
}

void ResetColorBase()
{
    Set("ColorBase", NiColorA(1.0f, 1.0f, 1.0f, 1.0f));
}

} // namespace ShaderGlobals
