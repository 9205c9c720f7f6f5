// The post-processing chain on a recording device: the sizes of its targets,
// which passes each effect runs and where its last blur lands, what stops a
// chain, the back-buffer copies for the scene, and the slot that owns the
// object. The shipped effects compile with the names the passes ask for.
#include "graphics/effects/PostProcessing.h"

#include "engine/main/object/NiMainLibrary.h"
#include "engine/main/scene/NiCamera.h"
#include "engine/renderer/NiD3DShaderInterface.h"
#include "engine/renderer/NiDX9RendererMachine.h"
#include "graphicobjects/data/TextureUtilities.h"
#include "graphics/effects/PostProcessingService.h"
#include "graphics/shaders/CShaderSystem.h"
#include "support/EffectShaderNames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

// Preset 2 alone blurs twice.
class TestPostPresets : public PostProcessPresetLink
{
public:
    // The index is noted before the preset is built, so a test can see which preset was read and
    // how often. With the quality set to preset 7, the depth-of-field test expects the single
    // entry 2.
    PostProcessPreset GetPreset(uint32_t index) const override
    {
        requested.push_back(index);
        PostProcessPreset preset;
        preset.doubleBlur = index == 2;
        return preset;
    }
    bool IsAutoFocus() const override { return false; }

    // Mutable because GetPreset is const. Entries pile up until a test clears them.
    mutable std::vector<uint32_t> requested;
};

// Every shader exists, except those named missing, and each lookup is noted
// in order.
class RecordingPostProcessing : public PostProcessing
{
public:
    // The lookup is noted before the missing list is searched, so a shader named missing still
    // shows up in looked. A test can therefore tell a pass that was tried and skipped from one
    // that was never reached.
    NiShader* FindShader(EShader shader) const override
    {
        looked.push_back(shader);
        if (std::find(missing.begin(), missing.end(), shader) != missing.end())
        {
            return nullptr;
        }
        // The same shader object answers for every id, so passes can be told apart by the looked
        // list but not by the shader they draw with.
        return m_spShader;
    }

    mutable std::vector<EShader> looked;
    std::vector<EShader> missing;

private:
    NiShaderPtr m_spShader = new NiD3DShaderInterface("post test", 0);
};

// Members are destroyed in reverse order: the post-processing object goes first, then the presets
// it points to, the camera and the renderer, and the recording machine last. Moving m_kMachine or
// m_kPresets below m_kPost would break that order.
class PostProcessingTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { NiMainLibrary::Startup(); }
    PostProcessingTest()
    {
        // 1000 x 700 is neither square nor a power of two, so the rounding of the target sizes
        // shows in the results.
        m_spRenderer =
            m_kMachine.Create(NiDX9Renderer::USE_STENCIL, NiDX9Renderer::DEVDESC_PURE, 1000, 700);
        m_kCamera.SetRenderer(m_spRenderer);
        m_kPost.SetPresets(&m_kPresets);
    }

    // Only the effect's switch on, initialised at the preset and blur size,
    // lookups of the set-up forgotten.
    void StartWith(uint32_t preset, uint32_t size)
    {
        // The quality has to be set before Initialize, which creates the targets at sizes taken
        // from the blur size.
        m_kPost.SetQuality(preset, size);
        ASSERT_TRUE(m_kPost.Initialize());
        // The switches are cleared after Initialize, so that whatever state it leaves behind adds
        // no pass to the one effect the test turns on.
        m_kPost.SetBloom(false);
        m_kPost.SetDepthOfField(false);
        m_kPost.SetGodRays(false);
        m_kPost.looked.clear();
        // Calls made while the targets were created would otherwise be counted along with those of
        // the test's own frame.
        m_kMachine.m_pkD3D->GetLog().ClearCalls();
    }

    // The recording device's label of a target's surface.
    std::string SurfaceOf(NiTexture* texture) const
    {
        IDirect3DSurface9* surface = nullptr;
        IDirect3DTexture9* device = GetDeviceTexture(texture);
        // A texture that is null or has no device texture yields a word instead of a crash, and
        // the comparison in the test then fails with something readable.
        if (!device || FAILED(device->GetSurfaceLevel(0, &surface)))
        {
            return "none";
        }
        std::string label = m_kMachine.m_pkD3D->GetLog().LabelOf(surface);
        // GetSurfaceLevel adds a reference to the surface. It is given back here, after the label
        // has been read, because a surface still referenced would outlive its target.
        surface->Release();
        return label;
    }

    // Calls are matched by their beginning: "StretchRect" counts every blit, while
    // "StretchRect(backbuffer" counts those that read from the back buffer.
    size_t CountCalls(const std::string& prefix) const { return m_kMachine.CountCalls(prefix); }

    NiDX9RendererMachine m_kMachine;
    NiDX9RendererPtr m_spRenderer;
    NiCamera m_kCamera;
    TestPostPresets m_kPresets;
    RecordingPostProcessing m_kPost;
};

TEST_F(PostProcessingTest, TargetsFollowTheBackBufferAndTheBlurSize)
{
    struct Case
    {
        uint32_t size;
        uint32_t copy;
        bool finalTarget;
    };
    // 1000 x 700 rounds up to 1024 x 1024: the copy is at most S, the half copy 512.
    const Case cases[] = {{128, 128, true}, {512, 512, false}, {0, 128, true}};
    // Blur size 0 falls back to a copy of 128. At 512 the copy is already as large as the half
    // copy, and no final target is made.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.size);
        // A fresh object for each size, so no target from the previous case can satisfy the
        // checks.
        RecordingPostProcessing post;
        post.SetQuality(0, c.size);
        ASSERT_TRUE(post.Initialize());
        EXPECT_EQ(post.GetBackBufferCopy()->GetWidth(), c.copy);
        EXPECT_EQ(post.GetBackBufferCopy()->GetHeight(), c.copy);
        EXPECT_EQ(post.GetHalfCopy(0)->GetWidth(), 512u);
        EXPECT_EQ(post.GetHalfCopy(0)->GetHeight(), 512u);
        EXPECT_EQ(post.GetTargetA()->GetWidth(), c.copy);
        EXPECT_EQ(post.GetRayMask()->GetWidth(), c.copy);
        // An assertion rather than an expectation, because the width check below dereferences the
        // final target.
        ASSERT_EQ(post.GetFinalTarget() != nullptr, c.finalTarget);
        if (c.finalTarget)
        {
            EXPECT_EQ(post.GetFinalTarget()->GetWidth(), 512u);
        }
        // The offsets scale with the copy's width: this element is 6 / 128 = 0.046875 for a copy
        // of 128 and 6 / 512 = 0.01171875 for one of 512.
        EXPECT_FLOAT_EQ(post.GetPixelOffsets()[12], 6.0f / float(c.copy));
    }
}

TEST_F(PostProcessingTest, DepthOfFieldBlursTwiceOrFourTimesAndEndsInTargetB)
{
    struct Case
    {
        uint32_t preset;
        uint32_t used;
        std::vector<EShader> passes;
    };
    const Case cases[] = {
        {0, 0, {SHADER_BLURX, SHADER_BLURY, SHADER_DEPTHOFFIELD}},
        {2, 2, {SHADER_BLURX, SHADER_BLURY, SHADER_BLURX, SHADER_BLURY, SHADER_DEPTHOFFIELD}},
        // A preset past the last reads the last.
        {7, 2, {SHADER_BLURX, SHADER_BLURY, SHADER_BLURX, SHADER_BLURY, SHADER_DEPTHOFFIELD}},
    };
    // Passes alternate between the targets, starting with A. Two blurs write A, B and four write
    // A, B, A, B, so an even number ends in B.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.preset);
        StartWith(c.preset, 128);
        m_kPost.SetDepthOfField(true);
        // Cleared after the set-up, so the list holds the requests of this one Render.
        m_kPresets.requested.clear();
        m_kPost.Render(&m_kCamera);
        EXPECT_EQ(m_kPost.looked, c.passes);
        EXPECT_EQ(m_kPresets.requested, std::vector<uint32_t>{c.used});
        // The last blur is scaled from B into the final target.
        EXPECT_EQ(CountCalls("StretchRect(" + SurfaceOf(m_kPost.GetTargetB()) + ", null, " +
                             SurfaceOf(m_kPost.GetFinalTarget())),
                  1u);
    }
}

TEST_F(PostProcessingTest, BloomAloneRunsItsFivePassesAndCompositesFromTargetA)
{
    // Five passes are an odd number: the bright pass writes A, then the blurs write B, A, B, A.
    // That is why the composite's source is A here and B for depth of field.
    StartWith(0, 128);
    m_kPost.SetBloom(true);
    m_kPost.Render(&m_kCamera);
    const std::vector<EShader> passes = {SHADER_BRIGHTPASSFILTER,
                                         SHADER_BLURX,
                                         SHADER_BLURY,
                                         SHADER_BLURX,
                                         SHADER_BLURY,
                                         SHADER_BLOOM};
    EXPECT_EQ(m_kPost.looked, passes);
    EXPECT_EQ(CountCalls("StretchRect(" + SurfaceOf(m_kPost.GetTargetA()) + ", null, " +
                         SurfaceOf(m_kPost.GetFinalTarget())),
              1u);
    // Each pass and the composite draws once, the back-buffer copy is taken once.
    EXPECT_EQ(CountCalls("BeginScene"), 6u);
    // The scaling of A into the final target is a StretchRect too, but its source is not the back
    // buffer and so it is not counted.
    EXPECT_EQ(CountCalls("StretchRect(backbuffer"), 1u);
}

TEST_F(PostProcessingTest, GodRaysDrawTheMaskThenBlurItIntoB)
{
    // Blur size 512 leaves out the final target, so the blit count at the end has the back-buffer
    // copy alone to find.
    StartWith(0, 512);
    m_kPost.SetGodRays(true);
    m_kPost.Render(&m_kCamera);
    const std::vector<EShader> passes = {SHADER_GODRAYS_MASK, SHADER_BLURX, SHADER_BLURY,
                                         SHADER_GODRAYS_STREAKS};
    EXPECT_EQ(m_kPost.looked, passes);
    const std::string mask = SurfaceOf(m_kPost.GetRayMask());
    const std::string a = SurfaceOf(m_kPost.GetTargetA());
    const std::string b = SurfaceOf(m_kPost.GetTargetB());
    std::vector<std::string> targets;
    for (const std::string& call : m_kMachine.m_pkD3D->GetLog().GetCalls())
    {
        for (const std::string& label : {mask, a, b})
        {
            // The whole call is compared, closing bracket included, so a label that merely begins
            // another label cannot match. Other render targets bound during the frame are passed
            // over.
            if (call == "SetRenderTarget(0, " + label + ")")
            {
                targets.push_back(label);
            }
        }
    }
    EXPECT_EQ(targets, (std::vector<std::string>{mask, a, b}));
    // Without a final target nothing is resampled.
    EXPECT_EQ(CountCalls("StretchRect"), 1u);
}

TEST_F(PostProcessingTest, AMissingShaderSkipsItsPassAndAFailedCopyDrawsNothing)
{
    StartWith(0, 128);
    m_kPost.SetBloom(true);
    // Three of the five passes before the composite drop out. A skipped pass must not swap the
    // targets: if it did, the chain would end in A as in the full bloom.
    m_kPost.missing = {SHADER_BRIGHTPASSFILTER, SHADER_BLURY};
    m_kPost.Render(&m_kCamera);
    // The two BlurX passes ping-pong from the copy through A into B.
    EXPECT_EQ(CountCalls("StretchRect(" + SurfaceOf(m_kPost.GetTargetB()) + ", null, " +
                         SurfaceOf(m_kPost.GetFinalTarget())),
              1u);
    // The two BlurX passes and the composite make three scenes.
    EXPECT_EQ(CountCalls("BeginScene"), 3u);

    m_kMachine.m_pkD3D->GetLog().ClearCalls();
    // The first blit of a frame is the back-buffer copy, so this failure hits the input of the
    // whole chain.
    m_kMachine.m_pkD3D->GetLog().FailCall("StretchRect", D3DERR_INVALIDCALL, 1);
    m_kPost.looked.clear();
    m_kPost.Render(&m_kCamera);
    // Not even a lookup happens, so the chain stops before its first pass.
    EXPECT_TRUE(m_kPost.looked.empty());
    EXPECT_EQ(CountCalls("BeginScene"), 0u);
}

TEST_F(PostProcessingTest, OnlyTheFirstHalfCopyExists)
{
    StartWith(0, 128);
    EXPECT_TRUE(m_kPost.CopyBackBuffer(0));
    for (const uint32_t index : {1u, 3u, 4u, 1000u})
    {
        EXPECT_FALSE(m_kPost.CopyBackBuffer(index)) << index;
    }
    m_kMachine.m_pkD3D->GetLog().FailCall("StretchRect", D3DERR_INVALIDCALL, 1);
    // Index 0 succeeded above. The result now follows the failed blit, so a caller can tell that
    // the half copy was not refreshed.
    EXPECT_FALSE(m_kPost.CopyBackBuffer(0));
}

TEST_F(PostProcessingTest, ReleaseSwitchesTheEffectsOffAndKeepsTheRayMask)
{
    StartWith(0, 128);
    m_kPost.SetBloom(true);
    // Taken before Release, so the comparison below shows that the same mask object survives and
    // not a newly made one.
    NiRenderedTexture* mask = m_kPost.GetRayMask();
    m_kPost.Release();
    EXPECT_FALSE(m_kPost.IsInitialised());
    EXPECT_FALSE(m_kPost.IsBloom());
    EXPECT_EQ(m_kPost.GetRayMask(), mask);
    EXPECT_EQ(m_kPost.GetTargetA(), nullptr);
    EXPECT_FALSE(m_kPost.CopyBackBuffer(0));
    m_kMachine.m_pkD3D->GetLog().ClearCalls();
    // Release has cleared the bloom switch and the targets, so Render must return without touching
    // the device.
    m_kPost.Render(&m_kCamera);
    EXPECT_EQ(CountCalls("StretchRect"), 0u);
}

TEST_F(PostProcessingTest, ADeviceResetFetchesTheBackBufferAgain)
{
    StartWith(0, 128);
    // True announces the reset and false follows it. Direct3D 9 refuses to reset a device while
    // references to its back buffer are held, so the surface is given up in the first call and
    // copying fails until the second.
    EXPECT_TRUE(m_kPost.OnDeviceLost(true));
    EXPECT_FALSE(m_kPost.CopyBackBuffer(0));
    EXPECT_TRUE(m_kPost.OnDeviceLost(false));
    EXPECT_TRUE(m_kPost.CopyBackBuffer(0));
    m_kMachine.m_pkD3D->GetLog().FailCall("GetBackBuffer", D3DERR_INVALIDCALL, 1);
    // A back buffer that cannot be fetched is reported to the caller through the result.
    EXPECT_FALSE(m_kPost.OnDeviceLost(false));
}

TEST_F(PostProcessingTest, AResetToAnotherResolutionResizesTheBackBufferCopies)
{
    StartWith(0, 512);
    NiRenderedTexture* copy = m_kPost.GetBackBufferCopy();
    ASSERT_EQ(copy->GetHeight(), 512u);
    ASSERT_TRUE(m_kPost.OnDeviceLost(true));
    // The mode changes between the two notifications, the order in which a real reset reaches the
    // object.
    ASSERT_EQ(m_spRenderer->ResetMode(300, 200, NiDX9Renderer::USE_STENCIL, nullptr, 0,
                                      D3DFMT_UNKNOWN, NiDX9Renderer::PRESENT_INTERVAL_ONE, 0, 0, 1,
                                      0),
              NiDX9Renderer::RESET_CHANGED);
    ASSERT_TRUE(m_kPost.OnDeviceLost(false));
    // 300 x 200 rounds up to 512 x 256.
    ASSERT_NE(m_kPost.GetBackBufferCopy(), nullptr);
    // Each side is limited by itself: the blur size 512 allows the full 512 of the width, and the
    // height stays at 256. The half copy has half of the rounded sides, 256 x 128.
    EXPECT_EQ(m_kPost.GetBackBufferCopy()->GetWidth(), 512u);
    EXPECT_EQ(m_kPost.GetBackBufferCopy()->GetHeight(), 256u);
    EXPECT_EQ(m_kPost.GetHalfCopy(0)->GetWidth(), 256u);
    EXPECT_EQ(m_kPost.GetHalfCopy(0)->GetHeight(), 128u);
    EXPECT_TRUE(m_kPost.CopyBackBuffer(0));

    // A reset at the same size keeps the targets.
    copy = m_kPost.GetBackBufferCopy();
    ASSERT_TRUE(m_kPost.OnDeviceLost(true));
    ASSERT_TRUE(m_kPost.OnDeviceLost(false));
    // Equal pointers show that the targets were kept, not rebuilt at the same size.
    EXPECT_EQ(m_kPost.GetBackBufferCopy(), copy);
}

TEST_F(PostProcessingTest, TheSlotKeepsTheQualityForTheObjectItCreates)
{
    PostProcessingService service(&m_kPresets);
    // With an empty slot, initialising fails and there is no scene copy, while reapplying shaders
    // succeeds because there is nothing to reapply.
    EXPECT_FALSE(service.Initialize());
    EXPECT_EQ(service.CopyScene(), nullptr);
    EXPECT_TRUE(service.ReapplyShaders());
    service.SetQuality(5, 512);
    EXPECT_EQ(service.GetBlurSize(), 512u);
    service.Create();
    ASSERT_TRUE(service.GetPostProcessing());
    // Preset 5 was stored while the slot was empty. It reaches the new object limited to the last
    // preset, 2.
    EXPECT_EQ(service.GetPostProcessing()->GetPreset(), 2u);
    // Not yet initialised, a reset has no shaders to restore and succeeds.
    EXPECT_TRUE(service.OnDeviceLost(true));
    EXPECT_TRUE(service.OnDeviceLost(false));
    ASSERT_TRUE(service.Initialize());
    EXPECT_EQ(service.GetPostProcessing()->GetBackBufferCopy()->GetWidth(), 512u);
    EXPECT_EQ(service.CopyScene(), service.GetPostProcessing()->GetHalfCopy(0));
    // Initialised, the missing "Simple" shader makes the reset and the reload fail.
    EXPECT_FALSE(service.OnDeviceLost(false));
    EXPECT_FALSE(service.ReapplyShaders());
    service.Destroy();
    EXPECT_FALSE(service.IsCreated());
    // The size belongs to the slot and not to the object, so it outlives Destroy and would apply
    // to the next object created.
    EXPECT_EQ(service.GetBlurSize(), 512u);
}

// A plain TEST, as compiling the effect files uses nothing from the fixture.
TEST(PostProcessEffects, ShippedEffectsCompileWithThePassShaderNames)
{
    struct Case
    {
        const char* file;
        std::vector<EShader> shaders;
    };
    const Case cases[] = {
        {"PostProcess.fx",
         {SHADER_SIMPLE, SHADER_BRIGHTPASSFILTER, SHADER_BLOOM, SHADER_DEPTHOFFIELD,
          SHADER_GODRAYS_MASK, SHADER_GODRAYS_STREAKS, SHADER_VOLUMELIGHT_CALCULATE,
          SHADER_VOLUMELIGHT_SCENE, SHADER_COMPUTEDEPTHDISCONTINUITIES}},
        {"ShadowFilter.fx",
         {SHADER_SHADOWMAPGENERATION_FILTERH, SHADER_SHADOWMAPGENERATION_FILTERV}},
    };
    for (const Case& c : cases)
    {
        std::string error;
        const std::set<std::string> names = CompiledEffectShaderNames(
            std::string(TOLVENAR_SOURCE_DIR) + "/data/shader/" + c.file, error);
        EXPECT_TRUE(error.empty()) << error;
        std::set<std::string> expected;
        for (const EShader shader : c.shaders)
        {
            // The expected names come from the same table that serves the lookups, so renaming a
            // shader in the table or in the effect file alone makes the test fail.
            expected.insert(CShaderSystem::GetShaderName(shader));
        }
        // Whole sets are compared: a name missing from the file fails, and so does an extra one
        // that the list above does not mention.
        EXPECT_EQ(names, expected) << c.file;
    }
}

} // namespace
