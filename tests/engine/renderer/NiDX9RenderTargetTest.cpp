/*
 * Tests how texture, cube face and back buffer targets get their surfaces and when they may be
 * bound to a recording device. Bindings and device limits are static state shared by all targets,
 * so the fixture sets the limits before each test and forgets the bindings after it. The call log
 * shows which binds and unbinds really reach the device. A last test checks the renderer's format
 * names and pixel sizes.
 */
#include "engine/renderer/NiDX9Renderer.h"
#include "engine/renderer/dx9/textures/NiDX9DefaultRenderTarget.h"
#include "engine/renderer/dx9/textures/NiDX9TextureRenderTarget.h"
#include "platform/d3d9/recording/RecordingDevice9.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Texture targets on a recording device that binds four targets at once.
class NiDX9RenderTargetTest : public ::testing::Test
{
protected:
    // The limits are static and some tests change them, so each test starts again from four
    // targets without mixed bit depths.
    void SetUp() override { NiDX9RenderTarget::SetDeviceLimits(4, false); }
    void TearDown() override
    {
        // The binding table outlives the fixture. It is emptied before the targets are freed, so
        // the next test does not start with targets of this one.
        NiDX9RenderTarget::ForgetBindings();
        m_kTargets.clear();
        m_pkDevice->Release();
    }
    NiDX9TextureRenderTarget* Make(UINT width, UINT height, D3DFORMAT format)
    {
        IDirect3DTexture9* texture = nullptr;
        EXPECT_EQ(m_pkDevice->CreateTexture(width, height, 1, D3DUSAGE_RENDERTARGET, format,
                                            D3DPOOL_DEFAULT, &texture, nullptr),
                  D3D_OK);
        m_kTargets.push_back(NiDX9TextureRenderTarget::Create(texture, D3DFMT_D24S8, m_pkDevice));
        // The target keeps the surfaces it needs, so the local texture reference can be given up
        // here.
        texture->Release();
        // The vector owns the target; the raw pointer stays valid until TearDown, even when the
        // vector grows.
        return m_kTargets.back();
    }
    size_t CountCalls(const std::string& prefix)
    {
        size_t count = 0;
        for (const std::string& call : m_pkDevice->GetLog().GetCalls())
        {
            count += call.rfind(prefix, 0) == 0;
        }
        return count;
    }

    RecordingDevice9* m_pkDevice = new RecordingDevice9;
    std::vector<NiDX9TextureRenderTargetPtr> m_kTargets;
};

TEST_F(NiDX9RenderTargetTest, TexturesTargetTakeTheirSizeAndADepthSurface)
{
    NiDX9TextureRenderTarget* target = Make(256, 128, D3DFMT_A8R8G8B8);
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->GetWidth(), 256u);
    EXPECT_EQ(target->GetHeight(), 128u);
    EXPECT_EQ(target->GetFormat(), D3DFMT_A8R8G8B8);
    EXPECT_NE(target->GetDepthStencilSurface(), nullptr);
    // The depth surface copies the texture's size, and 75 is the numeric value of the D3DFMT_D24S8
    // that Make passes.
    EXPECT_EQ(CountCalls("CreateDepthStencilSurface(256, 128, 75, 0, 0, 1"), 1u);
    EXPECT_TRUE(target->Present());

    // A failed depth surface does not fail the target. It is still created, and callers must
    // expect a null depth surface.
    m_pkDevice->GetLog().FailCall("CreateDepthStencilSurface", D3DERR_OUTOFVIDEOMEMORY);
    EXPECT_EQ(Make(64, 64, D3DFMT_A8R8G8B8)->GetDepthStencilSurface(), nullptr);
}

TEST_F(NiDX9RenderTargetTest, TargetsBoundTogetherMustMatchInSize)
{
    NiDX9TextureRenderTarget* large = Make(1024, 768, D3DFMT_X8R8G8B8);
    NiDX9TextureRenderTarget* small = Make(512, 512, D3DFMT_X8R8G8B8);
    NiDX9TextureRenderTarget* second = Make(1024, 768, D3DFMT_A8R8G8B8);
    ASSERT_TRUE(large->Bind(m_pkDevice, 0));
    // 512x512 does not match the 1024x768 target at index 0. The second target does, and its
    // different format is no obstacle because both formats have 32 bits.
    EXPECT_FALSE(small->Bind(m_pkDevice, 1));
    EXPECT_TRUE(second->Bind(m_pkDevice, 1));
    // The small target cannot become index 0 beside the bound second one.
    EXPECT_FALSE(small->Bind(m_pkDevice, 0));
    // A refused bind leaves the earlier binding in place.
    EXPECT_EQ(NiDX9RenderTarget::GetBoundSurface(0), large->GetColorSurface());

    // Binding the target already at index 0 only checks its depth surface.
    m_pkDevice->GetLog().ClearCalls();
    EXPECT_TRUE(large->Bind(m_pkDevice, 0));
    EXPECT_TRUE(m_pkDevice->GetLog().GetCalls().empty());

    NiDX9RenderTarget::Unbind(m_pkDevice, 1);
    EXPECT_EQ(m_pkDevice->GetLog().GetCalls(),
              (std::vector<std::string>{"SetRenderTarget(1, null)"}));
    // With index 1 empty, nothing is left to match, so the small target may now replace the large
    // one at index 0.
    EXPECT_TRUE(small->Bind(m_pkDevice, 0));
}

TEST_F(NiDX9RenderTargetTest, DifferentBitDepthsBindOnlyWhenTheDeviceAllowsThem)
{
    NiDX9TextureRenderTarget* wide = Make(256, 256, D3DFMT_A8R8G8B8);
    NiDX9TextureRenderTarget* narrow = Make(256, 256, D3DFMT_R5G6B5);
    ASSERT_TRUE(wide->Bind(m_pkDevice, 0));
    // The sizes are equal, so the refusal comes from 32 against 16 bits per pixel alone.
    EXPECT_FALSE(narrow->Bind(m_pkDevice, 1));
    NiDX9RenderTarget::SetDeviceLimits(4, true);
    EXPECT_TRUE(narrow->Bind(m_pkDevice, 1));
}

TEST_F(NiDX9RenderTargetTest, IndicesBeyondTheDeviceLimitAreRefused)
{
    NiDX9TextureRenderTarget* first = Make(64, 64, D3DFMT_A8R8G8B8);
    NiDX9TextureRenderTarget* other = Make(64, 64, D3DFMT_A8R8G8B8);
    ASSERT_TRUE(first->Bind(m_pkDevice, 0));
    // A limit of 4 allows indices 0 to 3.
    EXPECT_FALSE(other->Bind(m_pkDevice, 4));
    NiDX9RenderTarget::SetDeviceLimits(8, false);
    // Raising the device limit to 8 does not open index 4: four targets stay the upper bound, and
    // the device limit can lower it, as the limit of 2 below shows.
    EXPECT_FALSE(other->Bind(m_pkDevice, 4));
    NiDX9RenderTarget::SetDeviceLimits(2, false);
    EXPECT_FALSE(other->Bind(m_pkDevice, 2));
    m_pkDevice->GetLog().ClearCalls();
    NiDX9RenderTarget::Unbind(m_pkDevice, 4);
    NiDX9RenderTarget::Unbind(m_pkDevice, 0);
    // Neither call reaches the device: index 4 is out of range, and index 0 is not unbound because
    // Direct3D 9 does not accept a null target there.
    EXPECT_TRUE(m_pkDevice->GetLog().GetCalls().empty());
}

TEST_F(NiDX9RenderTargetTest, CubeFacesShareTheirFirstFaceDepthSurface)
{
    IDirect3DCubeTexture9* cube = nullptr;
    ASSERT_EQ(m_pkDevice->CreateCubeTexture(64, 1, D3DUSAGE_RENDERTARGET, D3DFMT_A8R8G8B8,
                                            D3DPOOL_DEFAULT, &cube, nullptr),
              D3D_OK);
    // With no earlier face to share from, this one creates the depth surface that the second face
    // takes over.
    NiDX9TextureRenderTargetPtr first = NiDX9TextureRenderTarget::CreateCubeFace(
        cube, D3DCUBEMAP_FACE_POSITIVE_X, nullptr, m_pkDevice);
    NiDX9TextureRenderTargetPtr second = NiDX9TextureRenderTarget::CreateCubeFace(
        cube, D3DCUBEMAP_FACE_NEGATIVE_Y, first, m_pkDevice);
    cube->Release();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->GetDepthStencilSurface(), first->GetDepthStencilSurface());
    EXPECT_EQ(CountCalls("CreateDepthStencilSurface(64, 64, 80,"), 1u);
    EXPECT_NE(first->GetColorSurface(), second->GetColorSurface());
}

TEST_F(NiDX9RenderTargetTest, DefaultTargetTakesTheBackBufferAgainAfterAReset)
{
    NiDX9DefaultRenderTargetPtr target =
        NiDX9DefaultRenderTarget::Create(m_pkDevice, m_pkDevice->GetPresentParameters());
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->GetWidth(), 640u);
    EXPECT_EQ(target->GetFormat(), D3DFMT_X8R8G8B8);
    EXPECT_NE(target->GetDepthStencilSurface(), nullptr);
    ASSERT_TRUE(target->Bind(m_pkDevice, 0));
    // Direct3D 9 cannot reset a device while back buffer references are held, so the target has to
    // drop its surfaces first.
    target->ReleaseForReset();
    EXPECT_EQ(target->GetColorSurface(), nullptr);
    ASSERT_TRUE(target->Reacquire(m_pkDevice));
    EXPECT_NE(target->GetColorSurface(), nullptr);
    // Reacquiring fetches the surfaces but does not bind them; the target must be bound again
    // before it is used.
    EXPECT_EQ(NiDX9RenderTarget::GetBoundSurface(0), nullptr);
    EXPECT_TRUE(target->Present());
    m_pkDevice->GetLog().FailCall("GetRenderTarget", D3DERR_INVALIDCALL);
    EXPECT_FALSE(target->Reacquire(m_pkDevice));
}

TEST(NiDX9FormatNameTest, NamesFormatsAndTheirBitsPerPixel)
{
    EXPECT_STREQ(NiDX9Renderer::GetFormatName(D3DFMT_D24S8), "D3DFMT_D24S8");
    EXPECT_STREQ(NiDX9Renderer::GetFormatName(D3DFORMAT(75)), "D3DFMT_D24S8");
    EXPECT_STREQ(NiDX9Renderer::GetFormatName(D3DFMT_UNKNOWN), "UNKNOWN");
    EXPECT_STREQ(NiDX9Renderer::GetFormatName(D3DFORMAT(42)), "UNKNOWN");
    EXPECT_STREQ(NiDX9Renderer::GetFormatName(D3DFMT_DXT5), "D3DFMT_DXT5");
    EXPECT_STREQ(NiDX9Renderer::GetFormatName(D3DFMT_MULTI2_ARGB8), "D3DFMT_MULTI2_ARGB8");
    EXPECT_EQ(NiDX9Renderer::GetBitsPerPixel(D3DFMT_R8G8B8), 24u);
    EXPECT_EQ(NiDX9Renderer::GetBitsPerPixel(D3DFMT_A32B32G32R32F), 128u);
    EXPECT_EQ(NiDX9Renderer::GetBitsPerPixel(D3DFMT_CxV8U8), 16u);
    EXPECT_EQ(NiDX9Renderer::GetBitsPerPixel(D3DFORMAT(118)), 0u);
    // A size of 0 stands for block-compressed formats as well as unknown codes, so it does not
    // prove that a format is unknown.
    EXPECT_EQ(NiDX9Renderer::GetBitsPerPixel(D3DFMT_DXT1), 0u);
}

} // namespace
