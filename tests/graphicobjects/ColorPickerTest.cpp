/*
 * Checks picking by colour: a pick is opened for a screen point, candidates get colours that
 * encode their ids, and closing the pick turns the pixel at the target's centre back into an
 * object. No scene is drawn; the tests write the winning colour into the render target between
 * BeginPick and EndPick. The base fixture supplies the device. The camera's frustum is narrowed
 * while a pick is open and put back when it ends.
 */
#include "graphicobjects/ColorPicker.h"

#include "DeviceRendererFixture.h"
#include "engine/main/scene/NiCamera.h"

namespace {
class ColorPickerTest : public DeviceRendererFixture
{
protected:
    ColorPickerTest()
    {
        // The frustum is 1.0 wide and 0.75 high, the 4:3 shape of a 640 by 480 view, so one pixel
        // measures 1/640 in both directions.
        m_spCamera->SetRenderer(m_spRenderer);
        m_spCamera->SetViewFrustum(
            NiViewFrustum(-0.5f, 0.5f, 0.375f, -0.375f, 1.0f, 100.0f, false));
    }
    // Draws a colour over the whole current target, as a drawn candidate would cover the centre.
    void PaintTarget(uint32_t value)
    {
        // GetRenderTarget adds a reference to the surface, which the Release below gives back.
        IDirect3DSurface9* target = nullptr;
        ASSERT_EQ(Device()->GetRenderTarget(0, &target), D3D_OK);
        D3DSURFACE_DESC desc;
        target->GetDesc(&desc);
        D3DLOCKED_RECT locked;
        ASSERT_EQ(target->LockRect(&locked, nullptr, 0), D3D_OK);
        for (UINT y = 0; y < desc.Height; ++y)
        {
            // Rows are found by Pitch, which counts bytes and may exceed Width * 4.
            auto* row =
                reinterpret_cast<uint32_t*>(static_cast<BYTE*>(locked.pBits) + y * locked.Pitch);
            std::fill(row, row + desc.Width, value);
        }
        target->UnlockRect();
        target->Release();
    }

    ColorPickerPtr m_spPicker = new ColorPicker(m_spRenderer);
    NiRefPtr<NiCamera> m_spCamera = new NiCamera;
};

TEST_F(ColorPickerTest, ColoursCountUpInStepsOfFourFromFour)
{
    int objects[64] = {};
    ASSERT_TRUE(m_spPicker->BeginPick(m_spCamera, 100, 100));
    std::vector<NiColorA> colours;
    for (int& object : objects)
    {
        colours.push_back(m_spPicker->NextPickColor(&object));
    }
    EXPECT_EQ(colours[0], NiColorA(0.0f, 0.0f, 4.0f / 255.0f, 1.0f));
    EXPECT_EQ(colours[1], NiColorA(0.0f, 0.0f, 8.0f / 255.0f, 1.0f));
    // The 64th id is 64 * 4 = 256, which no longer fits in blue and carries into green as 1.
    EXPECT_EQ(colours[63], NiColorA(0.0f, 1.0f / 255.0f, 0.0f, 1.0f));
    m_spPicker->EndPick();
}

TEST_F(ColorPickerTest, TheCandidateDrawnOverTheCentreIsFoundAndTheCameraGetsItsFrustumBack)
{
    int first = 0;
    int second = 0;
    const NiViewFrustum saved = m_spCamera->GetViewFrustum();
    ASSERT_TRUE(m_spPicker->BeginPick(m_spCamera, 0, 0));
    // The window's centre is the clicked pixel: 16 pixels of the 640-wide view lie left of it.
    const float pixel = 1.0f / 640.0f;
    EXPECT_FLOAT_EQ(m_spCamera->GetViewFrustum().m_fLeft, -0.5f - 16 * pixel);
    EXPECT_FLOAT_EQ(m_spCamera->GetViewFrustum().m_fRight, -0.5f + 16 * pixel);
    EXPECT_FLOAT_EQ(m_spCamera->GetViewFrustum().m_fTop, 0.375f + 16 * pixel);
    m_spPicker->NextPickColor(&first);
    m_spPicker->NextPickColor(&second);
    // The top byte is not part of the id.
    PaintTarget(0xFF000008);
    EXPECT_EQ(m_spPicker->EndPick(), &second);
    EXPECT_EQ(m_spCamera->GetViewFrustum().m_fLeft, saved.m_fLeft);
    EXPECT_EQ(m_spCamera->GetViewFrustum().m_fTop, saved.m_fTop);

    // Ids start at 4, so 0 is left to mean that no candidate covers the centre.
    ASSERT_TRUE(m_spPicker->BeginPick(m_spCamera, 5, 5));
    m_spPicker->NextPickColor(&first);
    PaintTarget(0xFF000000);
    EXPECT_EQ(m_spPicker->EndPick(), nullptr);
}

TEST_F(ColorPickerTest, WithoutABegunPickOrWhileSuspendedNothingIsFound)
{
    int object = 0;
    EXPECT_EQ(m_spPicker->EndPick(), nullptr);
    // A refused BeginPick opens nothing, so EndPick after it still answers null.
    EXPECT_FALSE(m_spPicker->BeginPick(nullptr, 1, 1));
    EXPECT_EQ(m_spPicker->EndPick(), nullptr);

    m_spPicker->OnDeviceLost();
    EXPECT_FALSE(m_spPicker->BeginPick(m_spCamera, 1, 1));
    // Colours are still handed out, but nothing is filed and the id does not move on.
    EXPECT_EQ(m_spPicker->NextPickColor(&object), m_spPicker->NextPickColor(&object));
    EXPECT_EQ(m_spPicker->EndPick(), nullptr);
    m_spPicker->OnDeviceReset();
    EXPECT_FALSE(m_spPicker->IsSuspended());
    EXPECT_TRUE(m_spPicker->BeginPick(m_spCamera, 1, 1));
    m_spPicker->EndPick();
}
} // namespace
