/*
 * Tests the post-processing dialog on the settings it edits directly. Each setting holds three
 * presets, and the dialog works on preset 0 while post-processing is off and on preset 2 while it
 * is on at high quality. A trackbar movement rewrites every trackbar value of that preset, while
 * check boxes switch flags and effects. Cancel restores the numbers found at opening but not the
 * flags, and leaves the dialog open.
 */
#include "editor/level/CPostProcessDialog.h"
#include "EditorDialogFixture.h"
#include "app/options/OptionTargets.h"
#include "graphics/effects/PostProcessingService.h"
#include "graphics/system/GraphicSettings.h"
#include "support/FixtureRecords.h"
#include "support/InstalledGraphicSystem.h"

namespace {
using Post = CPostProcessDialog;

class CPostProcessDialogTest : public EditorDialogFixture
{
protected:
    // Drops the shared settings so that each test starts from freshly built ones. A reference to
    // them must be taken after this point, as the tests do.
    CPostProcessDialogTest() { Singleton<PostProcessSettings>::Destroy(); }
    ~CPostProcessDialogTest() override
    {
        m_graphics.SetPostProcessQuality(false);
        // The option bit lives in the global graphic settings and would otherwise carry over to
        // later tests.
        GRAPHICSETTINGS().options &= ~kFeaturePostProcessing;
        dialogs.CloseAll();
        Singleton<PostProcessSettings>::Destroy();
    }

    // Post-processing on at high quality: the graphic system draws with preset 2.
    void SwitchPostProcessingOn()
    {
        GraphicServiceSlots slots;
        slots.post = &m_kPost;
        m_graphics.SetServiceSlots(slots);
        m_kPost.Create();
        GRAPHICSETTINGS().options |= kFeaturePostProcessing;
        m_graphics.SetPostProcessQuality(true);
    }

    // The graphic system receives the address of this service. Declared first, the service is
    // destroyed last and outlives its user.
    PostProcessingService m_kPost;
    InstalledGraphicSystem m_graphics;
};

TEST_F(CPostProcessDialogTest, TheDialogEditsPreset0WhileOffAndPreset2WhileOn)
{
    PostProcessSettings& settings = POSTPROCESSSETTINGS();
    // Three different contrasts, so the trackbar's position tells which preset is shown: 1.0 gives
    // 100 and 2.0 gives 200.
    settings.contrast = {1.0F, 1.5F, 2.0F};
    // Off comes first because nothing in the loop switches post-processing off again.
    for (const bool on : {false, true})
    {
        SCOPED_TRACE(on);
        if (on)
        {
            SwitchPostProcessingOn();
        }
        ASSERT_NE(Open(DialogSystem::kPostProcess), nullptr);
        EXPECT_EQ(Position(1021), on ? 200 : 100);
        EXPECT_EQ(Checked(Post::kPostProcessing), on);
        Drag(1021, 250);
        EXPECT_FLOAT_EQ(settings.contrast[on ? 2 : 0], 2.5F);
        EXPECT_FLOAT_EQ(settings.contrast[1], 1.5F);
        // The next pass needs a new opening, which picks the preset afresh.
        dialogs.CloseAll();
    }
}

TEST_F(CPostProcessDialogTest, TrackbarsMapTheirPositionsAndRewriteEveryValue)
{
    PostProcessSettings& settings = POSTPROCESSSETTINGS();
    // Outside its trackbar's range: the next movement clamps it to what the trackbar shows.
    settings.maxBlur[0] = 5.0F;
    ASSERT_NE(Open(DialogSystem::kPostProcess), nullptr);
    // Each trackbar has its own scale: decay runs from 0.8 at 0 to 1.0 at 1000, focus distance
    // takes 20 per step (75 gives 1500), focus area 8 per step (125 gives 1000) and luminance
    // hundredths. Texts drop trailing zeros. Preset 0 is read because post-processing is off.
    const struct
    {
        int trackbar;
        LONG position;
        PostProcessSettings::Floats PostProcessSettings::*values;
        float expected;
        const char* shown;
        int edit;
    } cases[] = {
        {1316, 0, &PostProcessSettings::rayDecay, 0.8F, "0.8", 1320},
        {1316, 1000, &PostProcessSettings::rayDecay, 1.0F, "1", 1320},
        {1034, 75, &PostProcessSettings::focusDistance, 1500.0F, "1500", 1268},
        {1030, 125, &PostProcessSettings::focusArea, 1000.0F, "1000", 1212},
        {1020, 1141, &PostProcessSettings::luminance, 11.41F, "11.41", 1025},
    };
    for (const auto& c : cases)
    {
        Drag(c.trackbar, c.position);
        EXPECT_NEAR((settings.*c.values)[0], c.expected, 1e-4F) << c.trackbar;
        EXPECT_EQ(Text(c.edit), c.shown) << c.trackbar;
    }
    // No row moves the blur trackbar, yet 5.0 has become 1.0, since every movement writes back all
    // positions.
    EXPECT_FLOAT_EQ(settings.maxBlur[0], 1.0F);
    EXPECT_EQ(Text(1215), "1");
}

TEST_F(CPostProcessDialogTest, EachEffectBoxSwitchesItsOwnEffect)
{
    constexpr uint32_t kEffects = kFeatureBlooming | kFeatureDepthOfField | kFeatureVolumeLight;
    GraphicSettings& graphics = GRAPHICSETTINGS();
    const uint32_t capabilities = graphics.capabilities;
    // The capabilities are global too, so the former value is put back at the end.
    graphics.capabilities |= kEffects;
    graphics.options &= ~kEffects;
    SwitchPostProcessingOn();
    ASSERT_NE(Open(DialogSystem::kPostProcess), nullptr);
    const std::pair<int, uint32_t> boxes[] = {{Post::kBlooming, kFeatureBlooming},
                                              {Post::kDepthOfField, kFeatureDepthOfField},
                                              {Post::kVolumeLights, kFeatureVolumeLight}};
    for (const auto& [box, effect] : boxes)
    {
        SCOPED_TRACE(box);
        Click(box);
        // Masked to the three effects, so equality proves that the other two stayed off. The
        // second click clears the bit again, and the next box starts from none.
        EXPECT_EQ(graphics.options & kEffects, effect);
        Click(box);
        EXPECT_EQ(graphics.options & kEffects, 0u);
    }
    graphics.capabilities = capabilities;
}

TEST_F(CPostProcessDialogTest, CancelRestoresTheValuesButKeepsReloadedFlags)
{
    UseFixtureRecords();
    PostProcessSettings& settings = POSTPROCESSSETTINGS();
    ASSERT_FALSE(settings.autofocus);
    ASSERT_NE(Open(DialogSystem::kPostProcess), nullptr);
    Drag(1021, 250);
    Click(Post::kLoadStandard);
    // The record's values, shown on the trackbars.
    EXPECT_FLOAT_EQ(settings.contrast[0], 1.02F);
    EXPECT_TRUE(settings.autofocus);
    EXPECT_TRUE(Checked(Post::kAutoFocus));
    EXPECT_EQ(Position(1021), 102);
    Click(Post::kCancel);
    EXPECT_TRUE(IsOpen());
    // 1.47 is the contrast found at opening, so Cancel skips over both the dragged 2.5 and the
    // loaded 1.02.
    EXPECT_FLOAT_EQ(settings.contrast[0], 1.47F);
    EXPECT_EQ(Position(1021), 147);
    EXPECT_TRUE(settings.autofocus);

    // A flag switched in the dialog survives Cancel as well.
    Click(Post::kDoubleBlur);
    EXPECT_FALSE(settings.doubleBlur[0]);
    Click(Post::kCancel);
    EXPECT_FALSE(settings.doubleBlur[0]);
    EXPECT_FALSE(Checked(Post::kDoubleBlur));
    Click(Post::kOk);
    EXPECT_FALSE(IsOpen());
}

} // namespace
