/*
 * Checks how a text becomes a texture and how that texture is shown in the scene. The first two
 * tests render a tag directly, once with a given pixel size and once measured in the font, and
 * read the result back from the device texture. The last goes through IndicationSystem: a frame
 * begins, tags are placed by key, and the draw call hands a quad to a culler whose renderer
 * records it. The settings are filled anew before each test and rely on the font registered once
 * for the suite.
 */
#include "graphicobjects/sprites/NameTag.h"

#include "DeviceRendererFixture.h"
#include "core/FontManagerImpl.h"
#include "engine/main/geometry/NiTriShapeData.h"
#include "engine/main/object/NiMainLibrary.h"
#include "engine/main/scene/NiCamera.h"
#include "graphicobjects/indication/IndicationSystem.h"
#include "support/FixtureRecords.h"
#include "support/NullRenderer.h"

#include <numbers>

namespace {
// Counts the shapes the culler hands over.
class TagCountingRenderer : public NullRenderer
{
public:
    void DrawTriShape(NiTriShape* shape) override { drawn.push_back(shape); }
    std::vector<NiTriShape*> drawn;
};

class NameTagTest : public DeviceRendererFixture
{
protected:
    static void SetUpTestSuite()
    {
        NiMainLibrary::Startup();
        // FR_PRIVATE keeps the font to this process. The call returns the number of fonts added,
        // which SetUp compares with 1 so that a machine without the font fails with a clear
        // message.
        registered = AddFontResourceExW(u"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                                        FR_PRIVATE, nullptr);
    }
    void SetUp() override
    {
        ASSERT_EQ(registered, 1) << "fonts-dejavu-core is not installed";
        settings.fontName = u"DejaVu Sans";
        settings.fontSize = 20;
        settings.textColor = NiPoint3(1.0f, 0.5f, 0.0f);
        settings.scale = 0.5f;
    }

    static inline int registered = 0;
    NameVisualisationSettings settings;
};

TEST_F(NameTagTest, TextFillsTheSmallestPowerOfTwoTextureAndTheRestIsTransparent)
{
    NameTag tag;
    ASSERT_TRUE(tag.RenderMeasured(u"Gate", settings, 100, 20));
    // 100 x 20 pixels go into 128 x 32, so the used part is 100 / 128 = 0.78125 by 20 / 32 =
    // 0.625. At 0.5 units per pixel the tag is 50 x 10 units.
    EXPECT_FLOAT_EQ(tag.uExtent, 0.78125f);
    EXPECT_FLOAT_EQ(tag.vExtent, 0.625f);
    EXPECT_FLOAT_EQ(tag.width, 50.0f);
    EXPECT_FLOAT_EQ(tag.height, 10.0f);
    IDirect3DTexture9* texture = GetDeviceTexture(tag.texture);
    ASSERT_NE(texture, nullptr);
    D3DSURFACE_DESC desc;
    texture->GetLevelDesc(0, &desc);
    EXPECT_EQ(desc.Width, 128u);
    EXPECT_EQ(desc.Height, 32u);

    // The settings' colour (1, 0.5, 0) in opaque ARGB: 0.5 * 255 = 127.5 is cut to 0x7F, not
    // rounded up to 0x80.
    const DWORD textColor = 0xFFFF7F00;
    size_t glyphPixels = 0;
    const std::vector<DWORD> pixels = LevelPixels(texture);
    for (size_t i = 0; i < pixels.size(); ++i)
    {
        if (pixels[i] == textColor)
        {
            ++glyphPixels;
            continue;
        }
        ASSERT_EQ(pixels[i] >> 24, 0u) << "pixel " << i << " is neither glyph nor transparent";
    }
    EXPECT_GT(glyphPixels, 20u);
}

TEST_F(NameTagTest, RenderTextMeasuresInTheSettingsFont)
{
    NameTag tag;
    ASSERT_TRUE(tag.RenderText(u"Main entrance", settings));
    IDirect3DTexture9* texture = GetDeviceTexture(tag.texture);
    ASSERT_NE(texture, nullptr);
    D3DSURFACE_DESC desc;
    texture->GetLevelDesc(0, &desc);
    // The text covers more than half of each side of its power-of-two texture.
    EXPECT_GT(tag.uExtent, 0.5f);
    EXPECT_LE(tag.uExtent, 1.0f);
    EXPECT_GT(tag.vExtent, 0.5f);
    EXPECT_LE(tag.vExtent, 1.0f);
    EXPECT_FLOAT_EQ(tag.width, tag.uExtent * float(desc.Width) * settings.scale);
    EXPECT_GE(tag.height, 10.0f) << "20-pixel font at half a unit per pixel";
    EXPECT_FALSE(tag.RenderText(u"", settings)) << "an empty text makes no texture";
    EXPECT_FALSE(tag.texture);
}

TEST_F(NameTagTest, TagsRenderOnlyForNewTextAndTurnTowardTheCamera)
{
    UseFixtureRecords();
    IndicationSystem system;
    ASSERT_TRUE(system.Load(u"indication", u"indicationobject"));
    const NiPoint3 foot(5.0f, 6.0f, 7.0f);
    system.BeginFrame();
    system.SetNameTag(foot, 42, settings, u"Park");
    system.SetNameTag(foot, 43, settings, u"Gate");
    // This reference is used again in later frames, so the entry for key 42 must stay where it is
    // while the tag is placed anew.
    const NameTag& tag = *system.GetNameTags().at(42);
    const NiTexture* first = tag.texture;
    ASSERT_NE(first, nullptr);
    system.BeginFrame();
    system.SetNameTag(foot, 42, settings, u"Park");
    EXPECT_EQ(tag.texture, first) << "the same text is not rendered again";
    EXPECT_FALSE(system.GetNameTags().at(43)->visible) << "not placed in this frame";

    // Made last: a new renderer becomes the current one, which the tags need to be.
    NiRefPtr<TagCountingRenderer> counter = new TagCountingRenderer;
    NiRefPtr<NiCamera> culler = new NiCamera;
    culler->SetRenderer(counter);
    culler->Update(0.0f);
    // With no clip plane active, the quad reaches the renderer whichever way the camera is turned.
    culler->SetActivePlaneMask(0);
    struct View
    {
        const char* what;
        float turn;
        // The axis the quad must stand across.
        float NiPoint3::*across;
    };
    for (const View& view : {View{"looking along x", 0.0f, &NiPoint3::x},
                             View{"looking along y", -std::numbers::pi_v<float> / 2, &NiPoint3::y}})
    {
        NiRotMatrix rotation;
        rotation.SetRotationZ(view.turn);
        culler->SetRotate(rotation);
        culler->Update(0.0f);
        system.BeginFrame();
        system.SetNameTag(foot, 42, settings, u"Park");
        counter->drawn.clear();
        system.DrawNameTags(*culler);
        // Tag 43 was not placed in this frame, so the quad of 42 is the only shape that may
        // arrive.
        ASSERT_EQ(counter->drawn.size(), 1u) << view.what;
        const NiPoint3* corners = system.GetNameTagQuad()->GetData()->GetVertices();
        for (int corner = 0; corner < 4; ++corner)
        {
            // Looking along x, the four corners share the foot's x = 5; looking along y, its y =
            // 6.
            EXPECT_NEAR(corners[corner].*view.across, foot.*view.across, 1e-4f) << view.what;
        }
        // Corner 0 stands at the foot's height and corner 2 at the top; 0 to 1 is the edge that
        // spans the width.
        EXPECT_NEAR(corners[0].z, foot.z, 1e-4f) << view.what;
        EXPECT_NEAR(corners[2].z, foot.z + tag.height, 1e-4f) << view.what;
        EXPECT_NEAR((corners[1] - corners[0]).Length(), tag.width, 1e-3f) << view.what;
    }
}
} // namespace
