/*
 * Checks how GraphicOptionTargets divides options between the graphic system and a second
 * OptionTargets. Graphic options end in the system, its settings or its services, and the rest go
 * on to RecordingTargets, which remembers them. Each test sets an option, then reads it back
 * through the same object or looks at where it should have arrived.
 */
#include "graphics/system/GraphicOptionTargets.h"

#include "graphics/GraphicSystemFixture.h"

#include <map>

namespace {
// The options of other services, remembered.
class RecordingTargets : public OptionTargets
{
public:
    bool Set(OptionTarget target, double value) override
    {
        values[target] = value;
        // One option is refused on purpose, so a test can tell whether the answer of the other
        // service is passed back or replaced by true.
        return target != OptionTarget::TerrainResolution;
    }
    double Get(OptionTarget target) const override
    {
        const auto found = values.find(target);
        // A value of -1 marks an option that never arrived here, which keeps it apart from a
        // stored 0.
        return found == values.end() ? -1.0 : found->second;
    }
    uint32_t GetAvailableFeatures() const override { return 0; }
    uint32_t GetEnabledFeatures() const override { return 0; }
    void SetEnabledFeatures(uint32_t) override {}
    std::map<OptionTarget, double> values;
};

class GraphicOptionTargetsTest : public GraphicSystemFixture
{
protected:
    RecordingTargets m_kOthers;
    // Built from the base fixture's system and the address of m_kOthers, so it stays declared
    // after m_kOthers.
    GraphicOptionTargets m_kTargets{*m_pkSystem, &m_kOthers};
};
} // namespace

TEST_F(GraphicOptionTargetsTest, GraphicOptionsReachTheGraphicSystem)
{
    ASSERT_TRUE(m_pkSystem->Initialize());
    struct Case
    {
        OptionTarget target;
        double value;
        double readBack;
    };
    // The value read back can differ from the one set: highlight type 5 is accepted, yet reads
    // back as 0, while type 2 stays 2.
    const Case cases[] = {
        {OptionTarget::LODFarFactor, 0.5, 0.5}, {OptionTarget::HideDistanceFactor, 0.6, 0.6},
        {OptionTarget::HighlightType, 5, 0},    {OptionTarget::HighlightType, 2, 2},
        {OptionTarget::LODShader, 1, 1},        {OptionTarget::GroundWireframe, 1, 1},
        {OptionTarget::FurQuality, 10, 10},     {OptionTarget::BatchRendering, 1, 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.target));
        EXPECT_TRUE(m_kTargets.Set(c.target, c.value));
        EXPECT_NEAR(m_kTargets.Get(c.target), c.readBack, 1e-6);
    }
    EXPECT_TRUE(m_kOthers.values.empty()) << "nothing of these went elsewhere";
}

TEST_F(GraphicOptionTargetsTest, ShadowsFollowTheOptionOnlyWithTheCapability)
{
    // The feature is made available and enabled before Initialize, so the option already reads 1
    // without having been set.
    SetFeatures(kFeatureShadow, kFeatureShadow);
    ASSERT_TRUE(m_pkSystem->Initialize());
    EXPECT_EQ(m_kTargets.Get(OptionTarget::Shadow), 1.0);

    EXPECT_TRUE(m_kTargets.Set(OptionTarget::Shadow, 0));
    EXPECT_EQ(m_kTargets.Get(OptionTarget::Shadow), 0.0);
    EXPECT_EQ(GRAPHICSETTINGS().options & kFeatureShadow, 0u);
    // Switching the option off has to clear the bit in the settings and also reach the shadow
    // service; the bit alone would leave the service active.
    EXPECT_TRUE(m_kServices.Called("shadow.SetActive 0"));

    m_kTargets.Set(OptionTarget::Shadow, 1);
    EXPECT_NE(GRAPHICSETTINGS().options & kFeatureShadow, 0u);
}

TEST_F(GraphicOptionTargetsTest, WaterReflectionKeepsItsQualityWhileOn)
{
    // The quality is set first, and switching the reflection on then gives the setting that
    // quality, here 1. Off is stored as a value below 1 but read back as plain 0.
    m_kTargets.Set(OptionTarget::WaterQuality, 1);
    m_kTargets.Set(OptionTarget::WaterReflection, 1);
    EXPECT_EQ(GRAPHICSETTINGS().waterReflection, 1);
    m_kTargets.Set(OptionTarget::WaterReflection, 0);
    EXPECT_LT(GRAPHICSETTINGS().waterReflection, 1) << "the mirror pass draws nothing";
    EXPECT_EQ(m_kTargets.Get(OptionTarget::WaterReflection), 0.0);
}

TEST_F(GraphicOptionTargetsTest, OtherServicesOptionsGoOnWithTheirAnswer)
{
    EXPECT_TRUE(m_kTargets.Set(OptionTarget::MusicVolume, 40));
    EXPECT_EQ(m_kOthers.Get(OptionTarget::MusicVolume), 40.0);
    EXPECT_EQ(m_kTargets.Get(OptionTarget::MusicVolume), 40.0);
    EXPECT_FALSE(m_kTargets.Set(OptionTarget::TerrainResolution, 3));

    // With no second target behind it, a foreign option is accepted and dropped: Set answers true
    // and Get gives 0, not the recorder's -1.
    GraphicOptionTargets alone(*m_pkSystem);
    EXPECT_TRUE(alone.Set(OptionTarget::MusicVolume, 40));
    EXPECT_EQ(alone.Get(OptionTarget::MusicVolume), 0.0);
}

TEST_F(GraphicOptionTargetsTest, DepthMapIsReportedMissingWhenItCouldNotBeMade)
{
    SetFeatures(kFeaturePostProcessing | kFeatureDepthOfField, kFeaturePostProcessing);
    // Switching off succeeds without a depth map. Switching on succeeds only once the depth
    // service says that its map was created.
    EXPECT_TRUE(m_kTargets.Set(OptionTarget::DepthMap, 0));
    EXPECT_FALSE(m_kTargets.Set(OptionTarget::DepthMap, 1));
    m_kServices.depth.created = true;
    EXPECT_TRUE(m_kTargets.Set(OptionTarget::DepthMap, 1));
}
