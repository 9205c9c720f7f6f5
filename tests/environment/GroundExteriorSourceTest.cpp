/*
 * Checks that the exterior source answers from the live surface manager and viewer: both are
 * changed after it is built, and its answers follow.
 */
#include "environment/ground/GroundExteriorSource.h"

#include "environment/ground/GroundSurfaceManager.h"
#include "environment/ground/GroundViewer.h"

#include <gtest/gtest.h>

TEST(GroundExteriorSource, GlossinessAndTintFollowTheSurfaceList)
{
    GroundSurfaceManager surfaces;
    surfaces.surfaceNames = {u"rock_a", u"gras", u"sand"};
    surfaces.surfaceGlossiness = {3.0f, 7.0f};
    surfaces.defaultSurface = 1;
    GroundViewer viewer;
    const GroundExteriorSource source(surfaces, viewer);

    EXPECT_EQ(source.GetDefaultSurfaceName(), u"gras");
    struct Case
    {
        const char16_t* name;
        bool useNormalSurface;
        float glossiness;
    };
    // Only "gras" at index 1 has an entry of its own, 7. "sand" at index 2 is past the two-entry
    // list and gets 10, as does any name here once useNormalSurface is off.
    const Case cases[] = {
        {u"gras", true, 7.0f},
        {u"sand", true, 10.0f},   // beyond the glossiness list
        {u"unknown", true, 3.0f}, // not listed: the first surface's
        {u"gras", false, 10.0f},
    };
    for (const Case& c : cases)
    {
        surfaces.useNormalSurface = c.useNormalSurface;
        EXPECT_EQ(source.GetSurfaceGlossiness(c.name), c.glossiness);
    }

    NiColorA tint;
    EXPECT_FALSE(source.GetHighlightTint(tint));
    // Layer 2 yields no tint; layer 1 does, and the tint is the max colour of its pair.
    viewer.highlightLayer = 2;
    EXPECT_FALSE(source.GetHighlightTint(tint));
    viewer.highlightLayer = 1;
    surfaces.GetLayerColors(1).max = NiColorA(0.5f, 0.25f, 1.0f, 0.5f);
    ASSERT_TRUE(source.GetHighlightTint(tint));
    EXPECT_EQ(tint, NiColorA(0.5f, 0.25f, 1.0f, 0.5f));
}
