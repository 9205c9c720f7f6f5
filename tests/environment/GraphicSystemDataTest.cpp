/*
 * Tests how the look of a level (sky, ground, water, light and post-processing) goes to an XML
 * document and back, and how light sets are kept as separate files. Save and Load work on global
 * settings objects, so a test sets those, passes a document through a real file in a temporary
 * folder, and then reads the globals again. Values that are absent or unusable are replaced by a
 * fallback or keep what they had, and Load still succeeds. The fixture installs its records first,
 * because the lights and water settings are built from them. Colour packing is tested alone, as
 * the colour checks rely on it.
 */
#include "environment/GraphicSystemData.h"

#include "ai/terrain/TerrainImpl.h"
#include "app/AppTestSupport.h"
#include "core/files/PathHelpers.h"
#include "core/xml/XMLDocument.h"
#include "engine/main/object/NiMainLibrary.h"
#include "environment/PostProcessSettings.h"
#include "environment/ground/CExteriorAreaImpl.h"
#include "environment/ground/GroundViewer.h"
#include "environment/terrain/AppTerrain.h"
#include "environment/water/WaterSettings.h"
#include "graphics/scene/LightSystem.h"
#include "objects/ColorPacking.h"
#include "objects/Keywords.h"
#include "park/ParkServices.h"
#include "support/CapturedLog.h"
#include "support/FakeMirrorWater.h"
#include "support/FixtureRecords.h"
#include "support/InstalledGraphicSystem.h"
#include "support/InstalledService.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>
#include <optional>

namespace {

// The fixture records hold the sun "master" of the folder "light" and the
// "water" record (alpha 0.4). The graphic system's mirror slot holds a fake.
class GraphicSystemDataTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { NiMainLibrary::Startup(); }
    void SetUp() override
    {
        UseFixtureRecords();
        // The terrain is global and may still carry this flag from an earlier test.
        TERRAIN().SetWaterUnavailable(false);
        ASSERT_TRUE(TERRAIN().Initialize(1, 5, 100.0f, 1));
        ASSERT_TRUE(m_kLights.Initialize());
        // Ambient dereferences the master object without a check. A fatal failure in SetUp keeps
        // the test body from running, so no test gets that far without one.
        ASSERT_TRUE(m_kLights.GetMasterObject());
        GraphicServiceSlots slots;
        slots.mirror = &m_kMirror;
        m_kGraphics.SetServiceSlots(slots);
        // The water settings are global too; these calls give each test the same start, whatever
        // the one before left in them.
        WaterSettings& water = WATERSETTINGS();
        water.SetDefaults();
        water.LoadBase();
        water.ResetCurrent();
        // Made after the records, as the program makes it at its start-up step.
        m_kTerrain.emplace();
    }
    WString Path(const char* name) const
    {
        return WString(platform::FromHostPath((m_kFolder.Path() / name).string()));
    }
    // Writes a file through fill and opens it for reading.
    void Reopen(XMLDocument& document, const std::function<void(XMLDocument&)>& fill)
    {
        // The writer has to be closed before the same path is opened for reading. The file name is
        // fixed, so a second call in one test would replace the first file.
        XMLDocument written;
        ASSERT_TRUE(written.Open(Path("park.xml"), XMLDocument::kCreate));
        fill(written);
        ASSERT_TRUE(written.Close());
        ASSERT_TRUE(document.Open(Path("park.xml"), XMLDocument::kRead));
    }
    // Returns a reference to the light's own variable, so assigning to the result changes the
    // light that Save reads.
    NiPoint3& Ambient() const
    {
        return m_kLights.GetMasterObject()->GetVariable<NiPoint3>(AMBIENT);
    }

    TempFolder m_kFolder;
    InstalledService<LightSystem, &ParkServices::lights> m_kLights;
    // Optional so that SetUp can construct it late; a plain member would be built before the
    // records are installed.
    std::optional<InstalledService<AppTerrain, &ParkServices::appTerrain>> m_kTerrain;
    // The graphic system's slots hold the address of this mirror, so it is declared first and
    // destroyed later.
    FakeMirrorWater m_kMirror;
    InstalledGraphicSystem m_kGraphics;
    GraphicSystemData m_kData;
};

} // namespace

TEST(ColorPackingTest, ChannelsArePackedByTruncationAndReadBackPerByte)
{
    struct Case
    {
        NiColorA color;
        uint32_t packed;
    };
    // The bytes are alpha, red, green, blue from the top. 0.5 x 255 = 127.5 is cut to 0x7F and
    // 0.25 x 255 = 63.75 to 0x3F; rounding would give 0x80 and 0x40.
    const Case cases[] = {
        {NiColorA(1.0f, 0.5f, 0.25f, 1.0f), 0xFFFF7F3Fu},
        {NiColorA(1.0f, 0.5f, 0.25f, 0.5f), 0x7FFF7F3Fu},
        {NiColorA(0.0f, 0.0f, 0.0f, 0.0f), 0x00000000u},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(PackColor(c.color), c.packed) << c.packed;
    }
    const NiColorA withAlpha = UnpackColorA(0x7FFF7F3Fu);
    // Unpacking multiplies by about 1 / 255, so a packed 0.5 comes back as roughly 0.498. Colours
    // that went through packing must be compared with unpacked values, not with the original
    // floats.
    EXPECT_FLOAT_EQ(withAlpha.a, 127.0f * 0.003921569f);
    EXPECT_FLOAT_EQ(withAlpha.g, 127.0f * 0.003921569f);
    // The form without alpha ignores the top byte and must agree with the other one on the
    // remaining three.
    const NiColor rgb = UnpackColor(0x7FFF7F3Fu);
    EXPECT_EQ(rgb, NiColor(withAlpha.r, withAlpha.g, withAlpha.b));
}

TEST_F(GraphicSystemDataTest, ALevelWithoutTheTagsGetsEveryFallback)
{
    CExteriorAreaImpl& area = EXTERIORAREA();
    // These globals are set to values unlike their fallbacks, so one that Load leaves untouched
    // makes a check below fail.
    area.baseSkyColor = NiColorA(0.1f, 0.1f, 0.1f, 0.5f);
    GroundViewer& ground = GROUNDVIEWER();
    ground.flags = 0;
    ground.waterGroundColor = NiColorA(1.0f, 0.0f, 0.0f, 0.0f);
    WATERSETTINGS().color = NiColorA(1.0f, 1.0f, 1.0f, 0.0f);
    WATERSETTINGS().current.fill(0.0f);
    m_kMirror.enabled = false;
    m_kGraphics.SetGroundDrawing(false);

    XMLDocument document;
    // The exterior area's tag holds none of its values.
    Reopen(document, [](XMLDocument& written) {
        // The tag itself is there, so opening it succeeds and the fallback has to work for each
        // value inside it, not just for an absent tag.
        ASSERT_TRUE(written.OpenTag("extarea"));
        written.Parameter("other", 1);
        written.CloseTag();
    });
    EXPECT_TRUE(m_kData.Load(document));

    EXPECT_EQ(area.panoramaTexture, u"panorama");
    EXPECT_EQ(area.groundTexture, u"gras");
    EXPECT_EQ(area.baseSkyColor, area.startSkyColor);
    EXPECT_EQ(ground.waterGroundColor, ground.defaultWaterGroundColor);
    // The flags were 0, so Load sets bit 0x4 even when the level says nothing about it.
    EXPECT_EQ(ground.flags, 0x4u);
    EXPECT_EQ(WATERSETTINGS().color,
              NiColorA(60.0f / 255.0f, 160.0f / 255.0f, 200.0f / 255.0f, 1.0f));
    const WaterSettings& water = WATERSETTINGS();
    // The loop stops before UnderwaterAlpha, which is not taken from the base but derived from the
    // loaded alpha: 0.4 + 0.6 = 1.0.
    for (size_t i = 0; i < WaterSettings::UnderwaterAlpha; ++i)
    {
        EXPECT_EQ(water.current[i], water.base[i]) << i;
    }
    EXPECT_FLOAT_EQ(water.current[WaterSettings::UnderwaterAlpha], 0.4f + 0.6f);
    // The water level reaches the mirror and the terrain.
    EXPECT_EQ(m_kMirror.level, water.base[WaterSettings::WaterHeight]);
    EXPECT_EQ(TERRAIN().GetWaterLevel(), water.base[WaterSettings::WaterHeight]);
    // Both were switched off above; a level that does not mention them switches them on.
    EXPECT_TRUE(m_kMirror.enabled);
    EXPECT_TRUE(m_kGraphics.GetGroundDrawing());
}

TEST_F(GraphicSystemDataTest, SaveThenLoadRestoresTheLook)
{
    CExteriorAreaImpl& area = EXTERIORAREA();
    GroundViewer& ground = GROUNDVIEWER();
    WaterSettings& water = WATERSETTINGS();
    PostProcessSettings& post = POSTPROCESSSETTINGS();
    area.SetPanoramaTexture(u"hills", WString());
    area.baseSkyColor = NiColorA(0.2f, 0.4f, 0.6f, 0.5f);
    area.horizonColor = NiColorA(1.0f, 0.5f, 0.25f, 1.0f);
    Ambient() = NiPoint3(0.25f, 0.5f, 0.75f);
    ground.flags = 0x7;
    ground.deepSeaFactor = 0.25f;
    ground.waterGroundColor = NiColorA(0.0f, 1.0f, 0.0f, 1.0f);
    water.color = NiColorA(0.0f, 0.0f, 1.0f, 1.0f);
    water.currentMotion2 = {0.5f, -0.5f};
    water.current[WaterSettings::Power] = 12.0f;
    water.current[WaterSettings::WaterHeight] = 42.0f;
    post.rayExposure[2] = 3.0f;
    post.doubleBlur[1] = true;
    post.autofocus = true;
    m_kMirror.enabled = false;
    m_kGraphics.SetGroundDrawing(false);

    XMLDocument document;
    Reopen(document, [this](XMLDocument& written) { EXPECT_TRUE(m_kData.Save(written)); });

    // Changes what was saved, so that a match after Load has to come from the file. The two water
    // colours and the ground drawing keep their saved state, but the test before shows that an
    // absent entry would replace them with a fallback.
    area.SetPanoramaTexture(u"other", WString());
    area.baseSkyColor = area.horizonColor = NiColorA(0.0f, 0.0f, 0.0f, 1.0f);
    Ambient() = NiPoint3(0.0f, 0.0f, 0.0f);
    ground.flags = 0;
    ground.deepSeaFactor = 0.0f;
    water.current.fill(0.0f);
    water.currentMotion2 = {};
    post.rayExposure[2] = 0.0f;
    post.doubleBlur[1] = false;
    post.autofocus = false;
    m_kMirror.enabled = true;
    ASSERT_TRUE(m_kData.Load(document));

    EXPECT_EQ(area.panoramaTexture, u"hills");
    // Stored with alpha byte 127, read back opaque.
    EXPECT_EQ(area.baseSkyColor, UnpackColorA(0xFF336699u));
    EXPECT_EQ(area.horizonColor, UnpackColorA(0xFFFF7F3Fu));
    EXPECT_EQ(Ambient(), NiPoint3(0.25f, 0.5f, 0.75f));
    // Saved as 0x7 and cleared before the load: only bit 0x4 comes back, the two lower bits are
    // not restored.
    EXPECT_EQ(ground.flags, 0x4u);
    EXPECT_EQ(ground.deepSeaFactor, 0.25f);
    EXPECT_EQ(ground.waterGroundColor, NiColorA(0.0f, 1.0f, 0.0f, 1.0f));
    EXPECT_EQ(water.color, NiColorA(0.0f, 0.0f, 1.0f, 1.0f));
    EXPECT_EQ(water.currentMotion2.x, 0.5f);
    EXPECT_EQ(water.currentMotion2.y, -0.5f);
    EXPECT_EQ(water.current[WaterSettings::Power], 12.0f);
    // The test never sets the mirror's level itself, so 42 shows that Load passes the stored
    // height on.
    EXPECT_EQ(m_kMirror.level, 42.0f);
    EXPECT_EQ(post.rayExposure[2], 3.0f);
    EXPECT_TRUE(post.doubleBlur[1]);
    EXPECT_TRUE(post.autofocus);
    EXPECT_FALSE(m_kMirror.enabled);
    EXPECT_FALSE(m_kGraphics.GetGroundDrawing());
}

TEST_F(GraphicSystemDataTest, APostProcessLevelCutShortEndsTheReading)
{
    PostProcessSettings& post = POSTPROCESSSETTINGS();
    XMLDocument document;
    Reopen(document, [](XMLDocument& written) {
        ASSERT_TRUE(written.OpenTag("postprocess"));
        const char* keys[] = {"luminance",    "contrast",     "brightness",   "threshold",
                              "coloffset",    "doffocusdist", "doffocusarea", "dofnearfading",
                              "doffarfading", "dofmaxblur",   "grdensity",    "grweight",
                              "grdecay",      "grexposure"};
        // All three levels are written, with a gap only at the end of level 1, so everything after
        // that gap is present in the file and still must not be read.
        for (int level = 0; level < 3; ++level)
        {
            ASSERT_TRUE(written.OpenTag("ql" + std::to_string(level)));
            written.Parameter("dofdoubleblur", true);
            for (const char* key : keys)
            {
                // Level 1 lacks its last value.
                if (level != 1 || std::string_view(key) != "grexposure")
                {
                    written.Parameter(key, 9.0f);
                }
            }
            written.CloseTag();
        }
        written.Parameter("dofautofocus", true);
        written.CloseTag();
    });
    PostProcessSettings::Load(post);
    // A copy from just before the load. Whatever lies behind the gap has to equal it, whatever the
    // starting values are.
    const PostProcessSettings before = post;
    // Reading that ends early is not a failure of the load.
    ASSERT_TRUE(m_kData.Load(document));

    EXPECT_EQ(post.rayExposure[0], 9.0f);
    // The decay is written right before the absent exposure, so values read ahead of the gap are
    // kept, even within the incomplete level.
    EXPECT_EQ(post.rayDecay[1], 9.0f);
    EXPECT_EQ(post.rayExposure[1], before.rayExposure[1]);
    // Level 2 is complete in the file but comes after the gap, as does the autofocus.
    EXPECT_EQ(post.luminance[2], before.luminance[2]);
    EXPECT_EQ(post.doubleBlur[2], before.doubleBlur[2]);
    EXPECT_EQ(post.autofocus, before.autofocus);
}

TEST_F(GraphicSystemDataTest, UnusableWaterValuesKeepTheirFallback)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float infinity = std::numeric_limits<float>::infinity();
    WaterSettings& water = WATERSETTINGS();
    water.currentMotion1 = {1.0f, 2.0f};
    GROUNDVIEWER().deepSeaFactor = 0.5f;
    XMLDocument document;
    Reopen(document, [&](XMLDocument& written) {
        // Zero is a finite number but still refused for this scale, which ends up at 0.018; the
        // next three values are refused for not being finite.
        written.Parameter("refractscale", 0.0f);
        written.Parameter("waterpower", nan);
        written.Parameter("wateralpha", infinity);
        written.Parameter("deepseafxvalue", nan);
        // Only the x half of the pair is written. Without its y the motion is left whole, so x
        // stays 1 and does not become 7.
        written.Parameter("watermove0_x", 7.0f);
    });
    CapturedLog log;
    ASSERT_TRUE(m_kData.Load(document));

    EXPECT_FLOAT_EQ(water.current[WaterSettings::RefractScale], 0.018f);
    EXPECT_EQ(water.current[WaterSettings::Power], water.base[WaterSettings::Power]);
    EXPECT_EQ(water.current[WaterSettings::Alpha], water.base[WaterSettings::Alpha]);
    // Derived from the alpha that was finally used, so the refused infinity does not reach it.
    EXPECT_FLOAT_EQ(water.current[WaterSettings::UnderwaterAlpha],
                    water.base[WaterSettings::Alpha] + 0.6f);
    // This factor keeps the value it had before the load, unlike the water values above, which go
    // back to their base.
    EXPECT_EQ(GROUNDVIEWER().deepSeaFactor, 0.5f);
    EXPECT_EQ(water.currentMotion1.x, 1.0f);
    EXPECT_FALSE(log.debugs.empty());
}

TEST_F(GraphicSystemDataTest, LightSetsRoundTripAndRefuseNamesThatLeaveTheirFolder)
{
    CapturedLog log;
    // No application: no level path to put the light sets in.
    EXPECT_FALSE(m_kData.SaveLightSet(u"evening", u"warm"));
    EXPECT_FALSE(log.errors.empty());

    TestApplication application;
    const std::filesystem::path module(platform::ToHostPath(GetModuleFolder()));
    // Level paths are taken relative to the module folder, so the temporary folder is expressed
    // that way to make the light sets land in it.
    application.m_levelPathList = {WString(
        platform::FromHostPath(std::filesystem::relative(m_kFolder.Path(), module).string()))};
    // The set's folder is made by hand, so the test does not rely on SaveLightSet to create it.
    std::filesystem::create_directories(m_kFolder.Path() / "lightsets" / "evening");

    Ambient() = NiPoint3(0.1f, 0.2f, 0.3f);
    ASSERT_TRUE(m_kData.SaveLightSet(u"evening", u"warm"));
    EXPECT_TRUE(std::filesystem::exists(m_kFolder.Path() / "lightsets" / "evening" / "warm.lht"));
    // Cleared between save and load, so the colour checked next can only come from the file.
    Ambient() = NiPoint3(0.0f, 0.0f, 0.0f);
    ASSERT_TRUE(m_kData.LoadLightSet(u"evening", u"warm"));
    EXPECT_EQ(Ambient(), NiPoint3(0.1f, 0.2f, 0.3f));
    EXPECT_FALSE(m_kData.LoadLightSet(u"evening", u"missing"));
    // An empty set folder is the light-set folder itself.
    ASSERT_TRUE(m_kData.SaveLightSet(u"", u"plain"));
    EXPECT_TRUE(std::filesystem::exists(m_kFolder.Path() / "lightsets" / "plain.lht"));

    // Covers a parent folder given as the set, both kinds of separator inside a name, and ".." as
    // a name with the empty set folder.
    const std::pair<WString, WString> refused[] = {
        {u"..", u"warm"}, {u"evening", u"a\\b"}, {u"evening", u"../warm"}, {u"", u".."}};
    for (const auto& [folder, name] : refused)
    {
        // Cleared for each case, so the two errors counted below are one from the save and one
        // from the load.
        log.Clear();
        EXPECT_FALSE(m_kData.SaveLightSet(folder, name)) << WideToNarrow(name).c_str();
        EXPECT_FALSE(m_kData.LoadLightSet(folder, name)) << WideToNarrow(name).c_str();
        EXPECT_EQ(log.errors.size(), 2u);
    }
    // Neither the load of an absent set nor any refused one has touched the light.
    EXPECT_EQ(Ambient(), NiPoint3(0.1f, 0.2f, 0.3f));
}
