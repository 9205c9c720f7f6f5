#pragma once
// What the sky, ground ring, panorama and water share to draw: numbered
// shaders put on their geometry, the refresh after a piece is built, the
// global shader constants and the sun's colours.

#include "engine/main/math/NiColorA.h"
#include "engine/main/math/NiPoint3.h"
#include "graphics/shaders/EShader.h"

#include <cstdint>

class NiAVObject;

// False when the shader system has no such shader.
bool AttachEnvironmentShader(NiAVObject* tree, EShader shader);
// The transforms, bounds, properties and effects of a newly built piece.
void RefreshEnvironmentPiece(NiAVObject& piece);

void SetEnvironmentConstant(const char* name, float value);
void SetEnvironmentConstant(const char* name, int32_t value);
void SetEnvironmentConstant(const char* name, const NiPoint3& value);
void SetEnvironmentConstant(const char* name, const NiColorA& value);

// The sun's world direction; zero without a light system.
NiPoint3 SunDirection();
// The sun's ambient, diffuse and specular colours, each times the dimmer,
// alpha 1; black without a light system.
NiColorA SunAmbientColor();
NiColorA SunDiffuseColor();
NiColorA SunSpecularColor();
// ambient + diffuse x lit, per channel clamped to 0 ... 1, alpha 1; lit is
// how much of the diffuse light falls on the surface.
NiColorA SunLightColor(float lit = 1.0f);
