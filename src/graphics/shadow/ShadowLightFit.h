#pragma once
// Fits the sun's orthographic camera around the part of the main view that
// can receive shadows: the view frustum up to the shadow distance, its far
// corners pulled up to the lowest terrain, widened towards the sun so that
// casters outside the view still throw their shadows into it.

#include "engine/main/math/NiPoint3.h"
#include "engine/main/math/NiViewFrustum.h"

struct ShadowLightFit
{
    struct View
    {
        NiPoint3 eye;
        NiPoint3 direction;
        NiPoint3 right;
        NiPoint3 up;
        NiViewFrustum frustum;
    };

    // How far the light camera reaches back towards the sun beyond the view.
    static constexpr float kCasterReach = 3000.0f;

    // Sun is the direction the light travels; the result looks along it.
    static ShadowLightFit Fit(const View& view, NiPoint3 sun, float maxDistance,
                              float lowestTerrain, float minNearPlane, float maxFarNearRatio);

    NiPoint3 position;
    // Looking direction (the sun's), up and right of the light camera.
    NiPoint3 direction;
    NiPoint3 up;
    NiPoint3 right;
    NiViewFrustum frustum{true};
};
