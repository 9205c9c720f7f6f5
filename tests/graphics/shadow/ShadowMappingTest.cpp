/*
 * Checks how ShadowMapping picks its format, falls back in size, limits its settings and survives
 * a device reset. MakeRenderer comes first in each test, since the offered formats decide what
 * Initialize can create; soft shadows add a blur texture and two filters to the map. The fixture
 * holds one pass and a captured log, while the table tests make a fresh pass for each row so that
 * nothing carries over.
 */
#include "graphics/shadow/ShadowMapping.h"

#include "graphics/PassTargetFixture.h"

#include "support/CapturedLog.h"

#include <algorithm>
#include <string>

namespace {

// Copying an initializer_list does not copy its elements. At namespace scope the array behind it
// lives as long as the program, so the table rows below can hold copies of it.
constexpr std::initializer_list<D3DFORMAT> kAllShadowFormats = {D3DFMT_G32R32F, D3DFMT_G16R16F,
                                                                D3DFMT_G16R16, D3DFMT_R16F};

class ShadowMappingTest : public PassTargetFixture
{
protected:
    // Compares the whole text with the debug messages only, so a changed full stop or a message on
    // another channel counts as not logged.
    bool Logged(const std::string& message) const
    {
        return std::find(m_kLog.debugs.begin(), m_kLog.debugs.end(), message) !=
               m_kLog.debugs.end();
    }

    ShadowMapping m_kShadow;
    CapturedLog m_kLog;
};

TEST_F(ShadowMappingTest, SoftShadowsTakeTheFirstTwoChannelFormatAndHardOnesOnlyR16F)
{
    struct Case
    {
        std::initializer_list<D3DFORMAT> formats;
        bool soft;
        bool supported;
        bool initialised;
        D3DFORMAT format;
    };
    const Case cases[] = {
        {kAllShadowFormats, true, true, true, D3DFMT_G32R32F},
        {{D3DFMT_G16R16, D3DFMT_R16F}, true, true, true, D3DFMT_G16R16},
        {kAllShadowFormats, false, true, true, D3DFMT_R16F},
        // Two-channel formats would do, but hard shadows ask only for R16F.
        {{D3DFMT_G32R32F, D3DFMT_G16R16F}, false, true, false, D3DFMT_UNKNOWN},
        {{D3DFMT_R32F}, true, false, false, D3DFMT_UNKNOWN},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.format);
        MakeRenderer(c.formats);
        ShadowMapping shadow;
        // IsSupported does not know yet whether the shadows will be soft. It is true as soon as
        // one usable format exists, so in the fourth row it says yes and Initialize(1024, false)
        // still fails.
        EXPECT_EQ(shadow.IsSupported(), c.supported);
        EXPECT_EQ(shadow.Initialize(1024, c.soft), c.initialised);
        EXPECT_EQ(shadow.IsCreated(), c.initialised);
        EXPECT_EQ(shadow.GetFormat(), c.initialised ? c.format : D3DFMT_UNKNOWN);
        EXPECT_EQ(shadow.GetBlurTexture() != nullptr, c.initialised && c.soft);
        EXPECT_EQ(shadow.GetFilterH() != nullptr, c.initialised && c.soft);
        EXPECT_EQ(shadow.GetFilterV() != nullptr, c.initialised && c.soft);
    }
}

TEST_F(ShadowMappingTest, ARefusedSizeFallsBackTo2048AndARefused2048IsTriedOnceMore)
{
    MakeRenderer(kAllShadowFormats);
    // Only the first creation is refused: 4096 fails and 2048 succeeds. Hard shadows make no blur
    // texture, so no other creation gets in between and uses up the refusal.
    Log().FailCall("CreateTexture", D3DERR_OUTOFVIDEOMEMORY, 1);
    ASSERT_TRUE(m_kShadow.Initialize(4096, false));
    EXPECT_EQ(m_kShadow.GetSize(), 2048u);
    EXPECT_EQ(m_kShadow.GetTexture()->GetWidth(), 2048u);
    EXPECT_TRUE(Logged("ShadowMapping::CreateShadowMapTexture - DXcall failed - Out of "
                       "video memory."));

    // A refused 2048 is asked for twice: as requested and as the fallback.
    Log().FailCall("CreateTexture", D3DERR_INVALIDCALL, 2);
    EXPECT_FALSE(m_kShadow.Initialize(2048, false));
    // The log is not cleared between the two halves, so the one successful 2048 from the fallback
    // above is counted along with the two refused ones.
    EXPECT_EQ(CountCalls("CreateTexture(2048, 2048"), 1u + 2u);
    EXPECT_TRUE(Logged("ShadowMapping::CreateShadowMapTexture - DXcall failed - invalid call."));
    EXPECT_FALSE(m_kShadow.IsCreated());
}

TEST_F(ShadowMappingTest, SettingsAreCappedAndClamped)
{
    struct Case
    {
        uint32_t passes, radius;
        float distance;
        uint32_t interval;
        uint16_t wantPasses, wantRadius;
        float wantDistance;
        uint32_t wantInterval;
        uint16_t taps;
    };
    // The first row goes past the limits: 40 passes become 16, radius 300 becomes 255, distance
    // 100 rises to 500 and interval 9 drops to 5. The second tests the other ends, with distance
    // 20000 cut to 10000 and interval 0 raised to 1, while 3 passes and radius 6 stay. The filters
    // limit the radius once more: 255 ends as 13 taps and 6 as 7.
    const Case cases[] = {
        {40, 300, 100.0f, 9, 16, 255, 500.0f, 5, 13},
        {3, 6, 20000.0f, 0, 3, 6, 10000.0f, 1, 7},
    };
    MakeRenderer(kAllShadowFormats);
    for (const Case& c : cases)
    {
        // The settings have to be in place before Initialize, after which the pass reports the
        // limited values.
        UseGraphicSettings("shadowblurpasses = " + std::to_string(c.passes) +
                           "\nshadowblurradius = " + std::to_string(c.radius) +
                           "\nshadowmaxdistance = " + std::to_string(c.distance) +
                           "\nshadowupdateinterval = " + std::to_string(c.interval) + "\n");
        ShadowMapping shadow;
        ASSERT_TRUE(shadow.Initialize(512, true));
        EXPECT_EQ(shadow.GetBlurPasses(), c.wantPasses);
        EXPECT_EQ(shadow.GetBlurRadius(), c.wantRadius);
        EXPECT_EQ(shadow.GetMaxDistance(), c.wantDistance);
        EXPECT_EQ(shadow.GetUpdateInterval(), c.wantInterval);
        // The filters take the radius as their kernel size.
        ASSERT_TRUE(shadow.GetFilterH() && shadow.GetFilterV());
        EXPECT_EQ(shadow.GetFilterH()->GetKernelSize(), c.taps);
        EXPECT_EQ(shadow.GetFilterV()->GetKernelSize(), c.taps);
    }
}

TEST_F(ShadowMappingTest, ReinitialisingKeepsTheActiveSwitchAndAResetKeepsTheTextures)
{
    MakeRenderer(kAllShadowFormats);
    ASSERT_TRUE(m_kShadow.Initialize(512, true));
    m_kShadow.SetActive(true);
    // A second Initialize without a Release between them replaces the size but leaves the active
    // switch on. Release, further down, is what turns it off.
    ASSERT_TRUE(m_kShadow.Initialize(1024, true));
    EXPECT_TRUE(m_kShadow.IsActive());
    NiTexture* map = m_kShadow.GetTexture();
    NiTexture* blur = m_kShadow.GetBlurTexture();
    EXPECT_TRUE(m_kShadow.OnDeviceLost(true));
    // While the device is lost the filters have no target, which shows as width 0. The second
    // notification has to give them one again, or they would go on without a target.
    EXPECT_EQ(m_kShadow.GetFilterH()->GetTargetWidth(), 0u);
    EXPECT_TRUE(m_kShadow.OnDeviceLost(false));
    EXPECT_EQ(m_kShadow.GetTexture(), map);
    EXPECT_EQ(m_kShadow.GetBlurTexture(), blur);
    // The filters draw into the new targets, at the map's size.
    EXPECT_EQ(m_kShadow.GetFilterH()->GetTargetWidth(), 1024u);
    EXPECT_EQ(m_kShadow.GetFilterV()->GetTargetWidth(), 1024u);
    m_kShadow.Release();
    EXPECT_FALSE(m_kShadow.IsActive());
    EXPECT_EQ(m_kShadow.GetFilterH(), nullptr);
    // A released pass has nothing to remake, so the reset still reports success.
    EXPECT_TRUE(m_kShadow.OnDeviceLost(false));
}

} // namespace
