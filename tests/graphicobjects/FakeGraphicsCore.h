#pragma once
// A graphics core for tests, benchmarks and fuzz targets of the graphic
// objects, and the square TGA icons their sprites are made of.

#include "graphicobjects/GraphicsCoreLink.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// The shader system knows "Billboard" (36) and "BillboardUnlit" (38, shadow variant 120);
// global constants are recorded by name.
class FakeGraphicsCore : public GraphicsCoreLink
{
public:
    uint32_t GetShaderNumber(const String& name) const override
    {
        return name == "Billboard" ? 36 : name == "BillboardUnlit" ? 38 : 0;
    }
    NiShader* GetShader(uint32_t) const override { return nullptr; }
    uint32_t ShadowVariantOf(uint32_t number) const override { return number == 38 ? 120 : 0; }
    NiPoint3 GetSunDirection() const override { return sun; }
    NiColor GetSunAmbient() const override { return NiColor(0.25f, 0.5f, 0.5f); }
    NiColor GetSunDiffuse() const override { return NiColor(0.5f, 0.75f, 0.25f); }
    float GetLightDimmer() const override { return 1.0f; }
    NiCamera* GetCurrentCamera() const override { return camera; }
    bool SetGlobalConstant(const char* name, uint32_t size, const void* data) override
    {
        constants[name].assign(static_cast<const float*>(data),
                               static_cast<const float*>(data) + size / sizeof(float));
        return true;
    }

    std::map<std::string, std::vector<float>> constants;
    NiPoint3 sun{0.0f, 0.0f, -1.0f};
    NiCamera* camera = nullptr;
};

// A square 32-bit TGA file of one colour (ARGB), top row first.
inline std::string SolidTga(uint32_t edge, uint32_t argb)
{
    std::string tga(18, '\0');
    tga[2] = 2;
    tga[12] = char(edge & 0xFF);
    tga[13] = char(edge >> 8);
    tga[14] = char(edge & 0xFF);
    tga[15] = char(edge >> 8);
    tga[16] = 32;
    tga[17] = 0x28;
    for (uint32_t i = 0; i < edge * edge; ++i)
    {
        tga += {char(argb), char(argb >> 8), char(argb >> 16), char(argb >> 24)};
    }
    return tga;
}
