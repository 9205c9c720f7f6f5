#pragma once
// The ground rectangle under the object in focus or being placed, which the
// focus and placement displays draw: a centre, half extents and an angle.

#include <algorithm>

struct FootprintRectangle
{
    float centreX = 0.0f;
    float centreY = 0.0f;
    float halfX = 0.0f;
    float halfY = 0.0f;
    float angle = 0.0f;
    // No half extent is set smaller than this.
    float minHalfExtent = 0.0f;

    void SetHalfExtents(float x, float y)
    {
        halfX = std::max(x, minHalfExtent);
        halfY = std::max(y, minHalfExtent);
    }
};
