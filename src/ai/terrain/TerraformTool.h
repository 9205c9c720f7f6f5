#pragma once
// One terraform or ground-painting tool: its kind, strengths, price and brush (the
// circle or turned rectangle of terrain vertices it works on). Tools are selected
// by name, which sets the kind and reads the tool's data record.

#include "core/Strings.h"

#include <cstdint>

class GroundSurfaceQueries;

class TerraformTool
{
public:
    enum Kind : int32_t
    {
        kRaise = 0,
        kLower = 1,
        kRelax = 2,
        kPlateau = 3,
        kPlateauStepUpPlane = 4,
        kPlateauStepDownPlane = 5,
        kPlateauStepUp = 6,
        kPlateauStepDown = 7,
        kRandom = 8,
        kGroundSurface = 9,
        kGround = 10,
        kSetExteriorArea = 11,
        kSetInteriorArea = 12,
        kBulldozer = 13,
        kWater = 14,
        kWaterCustom = 15,
        kPlateauCustom = 16,
        kSmooth = 17,
    };

    void Assign(const TerraformTool& source) { *this = source; }
    // False when the tool's data record is missing; the kind and its defaults are set
    // anyway. Ground surface names are looked up in the surface manager (may be null).
    bool Select(const WString& toolName, const GroundSurfaceQueries* surfaces);
    void SetGroundSurface(uint32_t index, uint32_t surfaceCount);

    int32_t surfaceIndex = 0;
    int32_t kind = kRaise;
    float strength = 10.0f;
    float relaxation = 3.0f;
    int32_t reserved = 0;
    float centreX = 1.0f;
    float centreY = 1.0f;
    float extentX = 50.0f;
    float extentY = 50.0f;
    float maxRadiusX = 1000.0f;
    float maxRadiusY = 1000.0f;
    float angle = 0.0f;
    float baseSize = 100.0f;
    WString recordName;
    WString toolName;
    int32_t price = 0;
    float defaultHeight = 100.0f;
    bool rectangle = false;
    StringList names;
};
