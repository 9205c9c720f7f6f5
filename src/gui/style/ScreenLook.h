#pragma once
// The look of a screen: its text style, how it moves in and out and lights up
// and dims, and how its item buttons resize. The style defaults hold one that
// every screen starts from; a screen's own style record may change it.
// Durations are kept in GUI ticks.

#include "core/Strings.h"
#include "engine/main/math/NiColorA.h"
#include "engine/main/math/NiPoint3.h"

#include <cstdint>

class DataRef;

namespace gui {

struct ScreenLook
{
    // Replaces each value whose key the record holds; the others stay.
    void Read(DataRef& record);

    WString font = u"Arial";
    uint16_t fontSize = 10;
    NiColorA textColor{0.0f, 0.0f, 0.0f, 1.0f};
    NiColorA textShadowColor{0.0f, 0.0f, 0.0f, 0.2f};
    float shadowStrength = 0.6f;
    uint16_t timeMovingIn = 0;
    uint16_t timeMovingOut = 0;
    uint16_t timeTurningOnLight = 0;
    uint16_t timeTurningOffLight = 0;
    float itemsResizeOver = 0.0f;
    float itemsResizePressed = 0.0f;
    uint16_t itemsResizeTime = 0;
    uint16_t itemsShowing = 0;
    WString textAlignmentHor = u"left";
    WString textAlignmentVer = u"center";
    WString textAlignment = u"fit";
    NiPoint3 startPosMovingIn{0.0f, 0.0f, 0.0f};
};

} // namespace gui
