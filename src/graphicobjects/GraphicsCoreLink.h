#pragma once
// What the graphic objects ask of the graphics core, which sits above them:
// the shader system's shaders by number and name and their shadow variants,
// the sun of the light system, the current camera and the global shader
// constants. The graphics core
// implements it; tests fake it.

#include "core/Strings.h"
#include "engine/main/math/NiColor.h"
#include "engine/main/math/NiPoint3.h"

#include <cstdint>

class NiCamera;
class NiShader;

class GraphicsCoreLink
{
public:
    virtual ~GraphicsCoreLink() = default;

    // The shader number of a name, 0 for a name the shader system does not know.
    virtual uint32_t GetShaderNumber(const String& name) const = 0;
    // The loaded shader of a number, or null.
    virtual NiShader* GetShader(uint32_t number) const = 0;
    // The shadow-map generation variant of a shader number, 0 when it has none.
    virtual uint32_t ShadowVariantOf(uint32_t number) const = 0;

    // The sun's direction, its ambient and diffuse colours and the light dimmer.
    virtual NiPoint3 GetSunDirection() const = 0;
    virtual NiColor GetSunAmbient() const = 0;
    virtual NiColor GetSunDiffuse() const = 0;
    virtual float GetLightDimmer() const = 0;

    // The engine camera of the camera system's current camera, or null.
    virtual NiCamera* GetCurrentCamera() const = 0;

    // Sets a global shader constant of the shader system ("LIGHT_COLOR", "PickColor");
    // false when the name is no global constant.
    virtual bool SetGlobalConstant(const char* name, uint32_t size, const void* data) = 0;
};
