/*
 * Reads the sun's colours and direction from the light system on each call and passes shader
 * constants to NiShaderCreator as raw bytes. The three sun colour functions share DimmedSunColor,
 * and SunLightColor combines two of their results. Nothing is cached here, so a new colour set or
 * dimmer shows on the next call.
 */
#include "environment/EnvironmentShading.h"

#include "engine/main/render/NiShaderCreator.h"
#include "engine/main/scene/NiAVObject.h"
#include "graphicobjects/SceneGraphHelpers.h"
#include "graphics/shaders/CShaderSystem.h"
#include "park/ParkServices.h"
#include "park/world/LightSystemLink.h"

#include <algorithm>

// The shader is looked up first, so on failure the tree keeps what it had.
bool AttachEnvironmentShader(NiAVObject* tree, EShader shader)
{
    NiShader* loaded = SHADERSYSTEM().GetShader(shader);
    if (!loaded)
    {
        return false;
    }
    SetTreeShader(tree, loaded, false);
    return true;
}

void RefreshEnvironmentPiece(NiAVObject& piece)
{
    piece.Update(0.0f, true);
    piece.RefreshPropertyStates();
    piece.RefreshEffectLists();
}

void SetEnvironmentConstant(const char* name, float value)
{
    NiShaderCreator::SetGlobalConstant(name, sizeof(value), &value);
}

void SetEnvironmentConstant(const char* name, int32_t value)
{
    NiShaderCreator::SetGlobalConstant(name, sizeof(value), &value);
}

void SetEnvironmentConstant(const char* name, const NiPoint3& value)
{
    // Packed into a plain array because the constant is passed as an address and a byte size, here
    // 12 bytes.
    const float data[3] = {value.x, value.y, value.z};
    NiShaderCreator::SetGlobalConstant(name, sizeof(data), data);
}

void SetEnvironmentConstant(const char* name, const NiColorA& value)
{
    const float data[4] = {value.r, value.g, value.b, value.a};
    NiShaderCreator::SetGlobalConstant(name, sizeof(data), data);
}

namespace {

// One colour of the sun's active set times the dimmer.
NiColorA DimmedSunColor(NiColor LightSystemLink::ColorSet::*channel)
{
    const LightSystemLink* lights = PARKSERVICES().lights;
    if (!lights)
    {
        return NiColorA(0.0f, 0.0f, 0.0f, 1.0f);
    }
    // The member pointer picks ambient, diffuse or specular. The dimmer scales without clamping;
    // only SunLightColor clamps.
    const NiColor& colour = lights->GetColorSet(lights->GetActiveColorSet()).*channel;
    const float dimmer = lights->GetDimmer();
    return NiColorA(colour.r * dimmer, colour.g * dimmer, colour.b * dimmer, 1.0f);
}

} // namespace

NiPoint3 SunDirection()
{
    const LightSystemLink* lights = PARKSERVICES().lights;
    return lights ? lights->GetSunDirection() : NiPoint3::ZERO;
}

NiColorA SunAmbientColor()
{
    return DimmedSunColor(&LightSystemLink::ColorSet::ambient);
}

NiColorA SunDiffuseColor()
{
    return DimmedSunColor(&LightSystemLink::ColorSet::diffuse);
}

NiColorA SunSpecularColor()
{
    return DimmedSunColor(&LightSystemLink::ColorSet::specular);
}

NiColorA SunLightColor(float lit)
{
    const NiColorA ambient = SunAmbientColor();
    const NiColorA diffuse = SunDiffuseColor();
    // With ambient 0.3 and diffuse 0.8, lit 0.5 gives 0.7, and lit 1 gives 1.1, clamped to 1.
    const auto channel = [lit](float a, float d) { return std::clamp(a + d * lit, 0.0f, 1.0f); };
    return NiColorA(channel(ambient.r, diffuse.r), channel(ambient.g, diffuse.g),
                    channel(ambient.b, diffuse.b), 1.0f);
}
