/*
 * Checks that the sky, exterior ground and water reflection options are applied to the scene
 * objects directly, while other options and the feature query go on to the next target. The test
 * sets options through the object under test, then looks both at the scene objects and at a
 * recording target behind it to see which side received the value.
 */
#include "environment/SkyWaterOptionTargets.h"

#include "environment/ground/CExteriorAreaImpl.h"
#include "environment/water/WaterSurface.h"

#include <gtest/gtest.h>

namespace {

// Takes every option and remembers the last.
class LastOptionTarget : public OptionTargets
{
public:
    bool Set(OptionTarget target, double value) override
    {
        last = target;
        lastValue = value;
        return true;
    }
    // The switches answer 0 or 1, so a 7 can only have come from this target.
    double Get(OptionTarget) const override { return 7.0; }
    uint32_t GetAvailableFeatures() const override { return 0x40; }
    uint32_t GetEnabledFeatures() const override { return 0; }
    void SetEnabledFeatures(uint32_t) override {}
    OptionTarget last = OptionTarget::Tooltip;
    // No test sets -1, so finding it unchanged proves that no option arrived here.
    double lastValue = -1.0;
};

} // namespace

TEST(SkyWaterOptionTargets, SkySwitchesAndWaterReflectionStayHereOthersGoOn)
{
    CExteriorAreaImpl exterior;
    WaterSurface water;
    LastOptionTarget others;
    SkyWaterOptionTargets targets(exterior, &water, &others);

    struct Switch
    {
        OptionTarget target;
        // The member pointer ties an option to the flag it must change, so one loop can check them
        // all.
        bool CExteriorAreaImpl::*field;
    };
    const Switch switches[] = {{OptionTarget::Clouds, &CExteriorAreaImpl::cloudsEnabled},
                               {OptionTarget::Panorama, &CExteriorAreaImpl::panoramaEnabled},
                               {OptionTarget::Skydome, &CExteriorAreaImpl::skydomeEnabled},
                               {OptionTarget::ExtAreaGround, &CExteriorAreaImpl::groundEnabled}};
    for (const Switch& option : switches)
    {
        // Switching off and then on makes the check independent of the flag's starting value.
        EXPECT_TRUE(targets.Set(option.target, 0.0));
        EXPECT_FALSE(exterior.*option.field) << static_cast<int>(option.target);
        EXPECT_EQ(targets.Get(option.target), 0.0);
        EXPECT_TRUE(targets.Set(option.target, 1.0));
        EXPECT_TRUE(exterior.*option.field) << static_cast<int>(option.target);
    }
    EXPECT_EQ(others.lastValue, -1.0);

    EXPECT_TRUE(targets.Set(OptionTarget::WaterReflection, 1.0));
    EXPECT_TRUE(water.GetReflection());
    EXPECT_EQ(targets.Get(OptionTarget::WaterReflection), 1.0);

    EXPECT_TRUE(targets.Set(OptionTarget::Grass, 1.0));
    EXPECT_EQ(others.last, OptionTarget::Grass);
    EXPECT_EQ(targets.Get(OptionTarget::Grass), 7.0);
    EXPECT_EQ(targets.GetAvailableFeatures(), 0x40u);
}
