// A distant object and its billboard on a real GL device (Mesa through SDL's
// offscreen driver when headless). The object set draws the model of a
// record into its sprite; far away the object's billboard stands in for the
// model and faces the viewer, near by the model is drawn again. The model is
// a green slab, wide seen from the front (where its picture is taken) and
// thin seen from the side (where the viewer stands), so the picture read back
// tells which of the two was drawn.
#include "FakeGraphicsCore.h"
#include "graphicobjects/sprites/BillboardSystem.h"
#include "graphicobjects/sprites/SpriteRepository.h"
#include "graphics/GLTextureReadback.h"
#include "support/FixtureRecords.h"
#include "support/PreviewScene.h"
#include "support/TempFolder.h"
#include "support/ViewCamera.h"

#include "engine/main/object/NiMainLibrary.h"
#include "engine/main/properties/NiMaterialProperty.h"
#include "engine/main/texture/NiRenderedTexture.h"
#include "graphicobjects/data/TextureUtilities.h"
#include "objects/GameObjectManager.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

constexpr uint32_t kView = 64;
constexpr uint32_t kObjectKey = 7;

class ObjectBillboardGLTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { NiMainLibrary::Startup(); }

    void SetUp() override
    {
        ASSERT_NE(m_kGL.Get(), nullptr) << NiDX9Renderer::GetLastError();
        UseFixtureRecords();
        // 4 deep along x, 20 wide along y, 40 high: the picture is taken from +x.
        m_kCore.m_kModels[u"tower"] =
            MakePreviewBox(NiPoint3(-2, -10, 0), NiPoint3(2, 10, 40), NiColor(0, 1, 0)).Get();
        m_pkRepository =
            std::make_unique<SpriteRepository>(m_kGL.Get(), &m_kCore, m_kUser.Wide() + u"\\");
        // A shader the core does not know: the batches draw without one.
        m_uiSet = m_pkRepository->AddTextureSet(1, u"Unshaded", 32, 128, 128);
        ASSERT_TRUE(m_pkRepository->AddObjectSprite(m_uiSet, u"tower", u"billboards"));
        ASSERT_TRUE(m_pkRepository->BuildSet(m_uiSet));
        m_pkBillboards = std::make_unique<BillboardSystem>(*m_pkRepository, m_kCore);
        ASSERT_TRUE(m_pkBillboards->Initialize(nullptr));
        ASSERT_TRUE(m_pkBillboards->RegisterObjectSprite(kObjectKey, u"tower", u"billboards"));
        // The scene has no lights: the batch glows, so that its picture shows as it is.
        NiTriShape* batch = m_pkBillboards->GetBatch(m_uiSet, 0)->GetShape();
        NiRefPtr<NiMaterialProperty> glow = new NiMaterialProperty;
        glow->SetEmittance(NiColor(1, 1, 1));
        batch->AttachProperty(glow);
        batch->RefreshPropertyStates();

        m_spGraphic = new ModelGraphic(m_kCore.m_kModels[u"tower"]);
        m_spGraphic->SetOwnerId(kObjectKey);
        m_spGraphic->SetStateBits(GraphicObject::STATE_BILLBOARD, true);
        m_spGraphic->SetFarDistance(1000.0f);
        m_spGraphic->GetRoot()->Update(0.0f);

        // The viewer stands 200 away on the +y side, level with the slab's middle.
        m_spCamera = MakeViewCamera(m_kGL.Get(), NiPoint3(0, 200, 20), NiPoint3(0, 0, 20), 0.25f,
                                    1.0f, 1000.0f);
        m_spTarget = NiRenderedTexture::Create(kView, kView, m_kGL.Get());
        ASSERT_NE(m_spTarget, nullptr);
    }
    void TearDown() override
    {
        m_pkBillboards.reset();
        m_pkRepository.reset();
        GAMEOBJECTMANAGER().RemoveAllObjects();
    }

    // One frame as the graphics core draws an object at the camera distance:
    // beyond its far distance its billboard, else its model.
    GLTexelRows DrawFrame(float distance)
    {
        NiDX9Renderer& renderer = *m_kGL.Get();
        m_spGraphic->SetCameraDistance(distance);
        EXPECT_TRUE(renderer.SetRenderTargetTexture(m_spTarget));
        renderer.SetBackgroundColor(NiColorA(0, 0, 0, 1));
        m_spCamera->ClearViewport(NiRenderer::CLEAR_BACKBUFFER | NiRenderer::CLEAR_ZBUFFER);
        renderer.SetCameraData(m_spCamera->GetWorldLocation(), m_spCamera->GetWorldDirection(),
                               m_spCamera->GetWorldUpVector(), m_spCamera->GetWorldRightVector(),
                               m_spCamera->GetViewFrustum(), m_spCamera->GetViewPort());
        EXPECT_TRUE(renderer.BeginFrame());
        m_pkBillboards->BeginFrame();
        if (m_spGraphic->IsBeyondFarDistance())
        {
            m_pkBillboards->AddUprightBillboard(m_spCamera->GetWorldLocation(), kObjectKey,
                                                NiPoint3(0, 0, 0), 0, NiColorA(1, 1, 1, 1));
        }
        else
        {
            m_spGraphic->Cull(*m_spCamera);
        }
        m_pkBillboards->Update(*m_spCamera);
        m_pkBillboards->Draw(*m_spCamera, 1, false);
        renderer.EndFrame();
        renderer.SetRenderTargetTexture(nullptr);
        return ReadGLTexture(renderer, m_spTarget, 4);
    }
    static bool IsGreen(uint32_t pixel)
    {
        return ((pixel >> 8) & 0xFF) > 0xC0 && ((pixel >> 16) & 0xFF) < 0x40 &&
               (pixel & 0xFF) < 0x40;
    }

    PreviewGLRenderer m_kGL;
    FakeGraphicsCore m_kCore;
    TempFolder m_kUser;
    std::unique_ptr<SpriteRepository> m_pkRepository;
    std::unique_ptr<BillboardSystem> m_pkBillboards;
    uint16_t m_uiSet = 0;
    GraphicObjectPtr m_spGraphic;
    NiCameraPtr m_spCamera;
    NiRefPtr<NiRenderedTexture> m_spTarget;
};

TEST_F(ObjectBillboardGLTest, TheSpriteIsThePictureOfTheModelOnATransparentGround)
{
    IDirect3DTexture9* atlas = ConvertDeviceTexture(
        false, GetDeviceTexture(m_pkRepository->GetSetTexture(m_uiSet, 0)), false, 0);
    ASSERT_NE(atlas, nullptr);
    D3DSURFACE_DESC desc;
    ASSERT_EQ(atlas->GetLevelDesc(0, &desc), D3D_OK);
    ASSERT_EQ(desc.Width, 32u);
    D3DLOCKED_RECT locked;
    ASSERT_EQ(atlas->LockRect(0, &locked, nullptr, D3DLOCK_READONLY), D3D_OK);
    const auto pixel = [&](uint32_t x, uint32_t y) {
        return static_cast<const uint32_t*>(locked.pBits)[y * (locked.Pitch / 4) + x];
    };
    // The slab's front, 20 wide at 78 from the camera, covers the middle half.
    const uint32_t centre = pixel(16, 16);
    const uint32_t side = pixel(2, 16);
    atlas->UnlockRect(0);
    atlas->Release();
    EXPECT_TRUE(IsGreen(centre)) << std::hex << centre;
    EXPECT_EQ(centre >> 24, 0xFFu) << std::hex << centre;
    EXPECT_EQ(side >> 24, 0u) << "the magenta ground is keyed out: " << std::hex << side;
}

TEST_F(ObjectBillboardGLTest, AFarObjectTurnsIntoItsBillboardAndBack)
{
    // 5 pixels right of the middle lies beside the thin side of the model but
    // on the picture of its wide front; 12 pixels off lies beside both.
    const uint32_t middle = kView / 2;
    const struct
    {
        const char* what;
        float distance;
        bool beside;
    } frames[] = {{"near", 500.0f, false}, {"far", 1500.0f, true}, {"near again", 900.0f, false}};
    for (const auto& f : frames)
    {
        const GLTexelRows picture = DrawFrame(f.distance);
        ASSERT_EQ(picture.width, kView) << f.what;
        EXPECT_TRUE(IsGreen(picture.At<uint32_t>(middle, middle)))
            << f.what << std::hex << " " << picture.At<uint32_t>(middle, middle);
        EXPECT_EQ(IsGreen(picture.At<uint32_t>(middle + 5, middle)), f.beside)
            << f.what << std::hex << " " << picture.At<uint32_t>(middle + 5, middle);
        EXPECT_FALSE(IsGreen(picture.At<uint32_t>(middle + 12, middle))) << f.what;
        EXPECT_EQ(picture.At<uint32_t>(middle + 12, middle) & 0xFFFFFF, 0u)
            << f.what << ": the keyed-out ground of the picture leaves the background";
    }
    // The billboard stands on the object's place, as the model does: above
    // the middle row it shows the picture, 10 below the ground it shows nothing.
    const GLTexelRows far = DrawFrame(1500.0f);
    EXPECT_TRUE(IsGreen(far.At<uint32_t>(middle + 5, 26))) << "10 above the middle";
    EXPECT_FALSE(IsGreen(far.At<uint32_t>(middle + 5, 51))) << "10 below the ground";
}

} // namespace
