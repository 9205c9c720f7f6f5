/*
 * Fits an orthographic light camera around the part of the view that receives shadows. Fit builds
 * axes across the sun's direction, finds the eight corners of the shortened view frustum and
 * measures their extent along those axes. The extents become the light's frustum, and the camera
 * is moved back against the light until the near distance is at least 1.
 */
#include "graphics/shadow/ShadowLightFit.h"

#include <algorithm>
#include <array>
#include <cfloat>

namespace {

// The unit vector across the sun and the view; when the view runs along the
// sun the cross product vanishes, and the world's up or x axis stands in.
NiPoint3 AcrossSun(const NiPoint3& towardsSun, const NiPoint3& view)
{
    // For a sun and a view both straight down, the view and the up axis give zero and the x axis
    // yields (0, 1, 0). No direction is parallel to both fixed axes, so the final return serves a
    // zero sun vector.
    for (const NiPoint3& axis : {view, NiPoint3(0.0f, 0.0f, 1.0f), NiPoint3(1.0f, 0.0f, 0.0f)})
    {
        NiPoint3 across = towardsSun.Cross(axis);
        if (across.Unitize() > 0.0f)
        {
            return across;
        }
    }
    return NiPoint3(0.0f, 1.0f, 0.0f);
}

} // namespace

ShadowLightFit ShadowLightFit::Fit(const View& view, NiPoint3 sun, float maxDistance,
                                   float lowestTerrain, float minNearPlane, float maxFarNearRatio)
{
    ShadowLightFit fit;
    sun.Unitize();
    NiPoint3 x = AcrossSun(-sun, view.direction);
    // x becomes the light camera's up vector, so it is turned to point upwards.
    if (x.z < 0.0f)
    {
        x = -x;
    }
    NiPoint3 y = x.Cross(-sun);
    y.Unitize();

    const NiViewFrustum& f = view.frustum;
    // With near 1, far 10000 and a maximum distance of 500, the fit ends at 501.
    const float farPlane = std::min(f.m_fFar, f.m_fNear + maxDistance);
    std::array<NiPoint3, 8> corners;
    size_t n = 0;
    for (const float d : {f.m_fNear, farPlane})
    {
        for (const float sx : {f.m_fLeft, f.m_fRight})
        {
            for (const float sy : {f.m_fTop, f.m_fBottom})
            {
                NiPoint3 c = view.eye + (view.direction + view.right * sx + view.up * sy) * d;
                const float rise = c.z - view.eye.z;
                // Far corners below the lowest ground end there; one level
                // with the eye never reaches it and stays.
                if (d == farPlane && lowestTerrain > rise && rise != 0.0f)
                {
                    // The share of the eye-to-corner line to cut off: eye at height 100, corner at
                    // -100 and ground at 0 give 0.5, which puts the corner at height 0.
                    const float t = (c.z - lowestTerrain) / rise;
                    c = c - (c - view.eye) * t;
                }
                corners[n++] = c;
            }
        }
    }

    NiPoint3 lo(FLT_MAX, FLT_MAX, FLT_MAX);
    NiPoint3 hi(-FLT_MAX, -FLT_MAX, -FLT_MAX);
    for (const NiPoint3& c : corners)
    {
        lo = {std::min(lo.x, c.x), std::min(lo.y, c.y), std::min(lo.z, c.z)};
        hi = {std::max(hi.x, c.x), std::max(hi.y, c.y), std::max(hi.z, c.z)};
    }
    NiPoint3 centre = (lo + hi) * 0.5f;
    float minY = FLT_MAX, maxY = -FLT_MAX, minX = FLT_MAX, maxX = -FLT_MAX;
    float minS = FLT_MAX, maxS = -FLT_MAX;
    for (const NiPoint3& c : corners)
    {
        const NiPoint3 r = c - centre;
        minY = std::min(minY, r * y);
        maxY = std::max(maxY, r * y);
        minX = std::min(minX, r * x);
        maxX = std::max(maxX, r * x);
        minS = std::min(minS, r * sun);
        maxS = std::max(maxS, r * sun);
    }
    // The volume is extended towards the sun so that casters in front of the visible part still
    // reach the map.
    float nearS = minS - kCasterReach;
    float farS = maxS;
    if (nearS < 1.0f)
    {
        // Position and distances shift together, so the covered space stays the same: -300 to 200
        // becomes 1 to 501, with the centre 301 further back.
        const float shift = 1.0f - nearS;
        farS += shift;
        nearS = 1.0f;
        centre = centre - sun * shift;
    }
    fit.position = centre;
    fit.direction = sun;
    fit.up = x;
    fit.right = sun.Cross(x);
    // The largest near distance wins, which caps far divided by near: far 501 with a ratio of 100
    // gives at least 5.01. Left and right come from y, which equals fit.right, and top and bottom
    // from x.
    fit.frustum =
        NiViewFrustum(minY, maxY, maxX, minX,
                      std::max({nearS, farS / maxFarNearRatio, minNearPlane}), farS, true);
    return fit;
}
