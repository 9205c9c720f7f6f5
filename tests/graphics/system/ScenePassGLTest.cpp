// The shadow and mirror passes drawn whole on a real GL device (Mesa through
// SDL's offscreen driver when headless): the graphic system draws a park
// object, a flat slab glowing white, into the pass's texture, which is then
// read back. The shadow map holds the slab where the sun sees it and the
// cleared value elsewhere; the mirror draws only inside its scissor and keeps
// the texels outside it.
#include "graphics/shadow/ShadowMapping.h"
#include "graphics/water/MirrorWater.h"

#include "graphicobjects/CastFolder.h"
#include "graphicobjects/GraphicObjectGrid.h"
#include "graphics/FakeGraphicServices.h"
#include "graphics/GLTextureReadback.h"
#include "support/InstalledGraphicSystem.h"
#include "support/InstalledService.h"
#include "support/PreviewScene.h"

#include "core/StringConvert.h"
#include "engine/main/geometry/NiTriShape.h"
#include "engine/main/geometry/NiTriShapeData.h"
#include "engine/main/object/NiMainLibrary.h"
#include "engine/main/properties/NiMaterialProperty.h"
#include "engine/main/texture/NiRenderedTexture.h"
#include "graphics/device/DeviceCaps.h"
#include "graphics/scene/CameraSystem.h"
#include "graphics/scene/LightSystem.h"
#include "graphics/system/GraphicSettings.h"
#include "graphics/system/GraphicSystemImpl.h"
#include "objects/GameObjectManager.h"
#include "park/ParkServices.h"
#include "platform/d3d9/GLDeviceFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

namespace {

constexpr uint32_t kPassCameraId = 100;
constexpr uint32_t kPassSlabId = 1;

// A level rectangle from (x0, y0) to (x1, y1) at the height, with both faces.
NiRefPtr<NiTriShape> PassGLRectangle(float x0, float y0, float x1, float y1, float z)
{
    std::unique_ptr<NiPoint3[]> vertices(
        new NiPoint3[4]{{x0, y0, z}, {x1, y0, z}, {x1, y1, z}, {x0, y1, z}});
    std::unique_ptr<uint16_t[]> list(new uint16_t[12]{0, 1, 2, 0, 2, 3, 0, 2, 1, 0, 3, 2});
    return new NiTriShape(new NiTriShapeData(4, std::move(vertices), nullptr, nullptr, nullptr, 0,
                                             0, 4, std::move(list)));
}

// A square of half a side wide at z = 0 glowing in the colour.
NiNodePtr PassGLSlab(float half, const NiColor& glow)
{
    NiRefPtr<NiTriShape> shape = PassGLRectangle(-half, -half, half, half, 0.0f);
    NiRefPtr<NiMaterialProperty> material = new NiMaterialProperty;
    material->SetAmbientColor(NiColor(0.0f, 0.0f, 0.0f));
    material->SetDiffuseColor(NiColor(0.0f, 0.0f, 0.0f));
    material->SetEmittance(glow);
    shape->AttachProperty(material);
    NiNodePtr root = new NiNode;
    root->AttachChild(shape);
    return root;
}

class ScenePassGLTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { NiMainLibrary::Startup(); }

    void SetUp() override
    {
        ASSERT_NE(m_kGL.Get(), nullptr) << NiDX9Renderer::GetLastError();
        ASSERT_TRUE(DEVICECAPS().ReadDeviceCaps());
        GraphicSettings& settings = GRAPHICSETTINGS();
        settings = GraphicSettings();
        settings.capabilities &= ~kFeatureBillboardTextures;
        settings.options &= ~kFeatureBillboardTextures;
        m_kGraphics.SetServiceSlots(m_kServices.Slots());
        ASSERT_TRUE(m_kGraphics.Initialize());
        ASSERT_TRUE(m_kGraphics.GetVisibleSet().Initialize(4, 1000.0f));
        MakeCamera();
    }
    void TearDown() override
    {
        m_kGraphics.SetRenderMode(GraphicSystemImpl::RenderMain);
        m_kGraphics.Shutdown();
        m_kGraphics.SetServiceSlots(GraphicServiceSlots());
        GAMEOBJECTMANAGER().RemoveAllObjects();
        m_kCast.Registry().Clear();
        DEVICECAPS().Reset();
    }

    // The main camera, 300 above the origin looking straight down.
    void MakeCamera()
    {
        GameObjectPtr object = new GameObject(u"cam", u"camera");
        object->id = kPassCameraId;
        object->AddVariable<bool>("camera", true);
        object->AddVariable<NiPoint3>("translation", NiPoint3(0.0f, 0.0f, 300.0f));
        object->AddVariable<NiPoint3>("rotation", NiPoint3(0.0f, 0.0f, 0.0f));
        object->AddVariable<NiPoint3>("offset", NiPoint3(0.0f, 0.0f, 0.0f));
        object->AddVariable<NiPoint3>("heading", NiPoint3(0.0f, -1.5707964f, 0.0f));
        object->AddVariable<float>("nearplane", 1.0f);
        object->AddVariable<float>("farplane", 5000.0f);
        object->AddVariable<float>("lodscale", 1.0f);
        object->AddVariable<float>("zoom", 1.0f);
        object->AddVariable<WString>("objectname", WString(u"main"));
        GAMEOBJECTMANAGER().AddObject(object);
        ASSERT_TRUE(m_kCameras.CreateCamera(object));
        m_kCameras.SetMaster(kPassCameraId);
        NiCamera* camera = m_kCameras.GetCurrentCamera();
        ASSERT_NE(camera, nullptr);
        camera->Update(0.0f);
        ASSERT_LT(camera->GetWorldDirection().z, -0.99f) << "the camera looks down";
    }

    // A slab as a registered park object at the height, casting shadows.
    void AddSlab(float half, float height, const NiColor& glow = NiColor(1.0f, 1.0f, 1.0f),
                 uint32_t id = kPassSlabId)
    {
        const std::string name = "slab" + std::to_string(id);
        m_kCast.WriteModel("houses/" + name + ".nif", PassGLSlab(half, glow));
        m_kCast.Scan();
        GameObjectPtr object = new GameObject(ToWideString(name), u"houses");
        object->id = id;
        object->AddVariable<bool>("graphic", true);
        object->AddVariable<bool>("shadow", true);
        object->AddVariable<NiPoint3>("translation", NiPoint3(0.0f, 0.0f, height));
        object->AddVariable<NiPoint3>("dimension", NiPoint3(half, half, half));
        object->boundCenter = NiPoint3(0.0f, 0.0f, height);
        object->boundRadius = half * 1.5f;
        object->hideDistance = 100000.0f;
        GAMEOBJECTMANAGER().AddObject(object);
        m_kGraphics.AddObject(object);
        m_kGraphics.ProcessPendingObjects();
        GraphicObject* graphic = m_kGraphics.GetGraphic(id);
        ASSERT_NE(graphic, nullptr);
        // An earlier frame's main view saw the slab; the frame the passes
        // belong to begins.
        graphic->Cull(*m_kCameras.GetCurrentCamera());
        m_kGraphics.PrepareFrame();
    }

    NiDX9Renderer& Renderer() { return *m_kGL.Get(); }

    // The ground viewer's ground below the water: what the mirror looks for.
    void SetGround(NiTriShape* lowGround)
    {
        NiNodePtr ground = new NiNode;
        ground->AttachChild(lowGround);
        ground->Update(0.0f);
        m_kServices.ground.root = ground;
        m_kServices.ground.tileResolution = 100;
    }
    // A mirror of 64 x 64 texels at the water level whose texture starts blue.
    void PrepareMirror(MirrorWater& mirror, float waterLevel)
    {
        ASSERT_TRUE(mirror.Initialize(64));
        ASSERT_EQ(mirror.GetSize(), 64u);
        mirror.SetWaterLevel(waterLevel);
        NiDX9Renderer& renderer = Renderer();
        ASSERT_TRUE(renderer.SetRenderTargetTexture(mirror.GetTexture()));
        renderer.SetBackgroundColor(NiColor(0.0f, 0.0f, 1.0f));
        ASSERT_TRUE(renderer.ClearBuffer(nullptr, NiRenderer::CLEAR_ALL));
        renderer.SetRenderTargetTexture(nullptr);
    }

    PreviewGLRenderer m_kGL;
    FakeGraphicServices m_kServices;
    CastFolder m_kCast;
    InstalledService<CameraSystem, &ParkServices::cameras> m_kCameras;
    InstalledService<LightSystem, &ParkServices::lights> m_kLights;
    InstalledGraphicSystem m_kGraphics;
};

// A half-float value of at least 0.5.
bool PassGLHalfLit(uint16_t half)
{
    return (half & 0x8000) == 0 && half >= 0x3800;
}

TEST_F(ScenePassGLTest, ShadowTexelsDifferUnderAQuad)
{
    // The sun high in the south.
    GameObjectPtr sun = new GameObject(u"master", u"light");
    sun->AddVariable<bool>("light", true);
    sun->AddVariable<NiPoint3>("translation", NiPoint3(0.0f, 0.0f, 0.0f));
    sun->AddVariable<NiPoint3>("ambient", NiPoint3(0.5f, 0.5f, 0.5f));
    sun->AddVariable<NiPoint3>("diffuse", NiPoint3(1.0f, 1.0f, 1.0f));
    sun->AddVariable<NiPoint3>("specular", NiPoint3(0.0f, 0.0f, 0.0f));
    sun->AddVariable<float>("dimmer", 1.0f);
    sun->AddVariable<float>("defaultdirection", 0.0f);
    sun->AddVariable<float>("defaultpitch", -60.0f);
    sun->AddVariable<NiPoint3>("rotation", NiPoint3());
    ASSERT_TRUE(m_kLights.AddLight(sun));
    m_kLights.Update();
    ASSERT_LT(m_kLights.GetSunDirection().z, -0.5f) << "the sun shines down";

    AddSlab(50.0f, 0.0f);
    ShadowMapping shadow;
    // Hard shadows: one half-float channel cleared to 0.
    ASSERT_TRUE(shadow.Initialize(256, false));
    ASSERT_EQ(shadow.GetFormat(), D3DFMT_R16F);
    shadow.SetActive(true);
    shadow.Render();

    const GLTexelRows map = ReadGLTexture(Renderer(), shadow.GetTexture(), 2);
    ASSERT_EQ(map.width, 256u);
    // Where the sun sees the slab's centre the slab was drawn; the map's
    // corners lie far beside it.
    float x = 0.0f;
    float y = 0.0f;
    ASSERT_TRUE(shadow.GetLightCamera()->WorldPtToScreenPt(NiPoint3(0.0f, 0.0f, 0.0f), x, y));
    // Screen coordinates outside [0, 1] take the nearest edge texel.
    const auto texel = [&](float s, float t) {
        const auto index = [](float u) { return uint32_t(std::clamp(u * 256.0f, 0.0f, 255.0f)); };
        return map.At<uint16_t>(index(s), index(1.0f - t));
    };
    EXPECT_TRUE(PassGLHalfLit(texel(x, y))) << std::hex << texel(x, y) << " at " << x << ", " << y;
    EXPECT_EQ(map.At<uint16_t>(0, 0), 0u);
    EXPECT_EQ(map.At<uint16_t>(255, 255), 0u);
    uint32_t lit = 0;
    for (uint32_t t = 0; t < map.height; ++t)
    {
        for (uint32_t s = 0; s < map.width; ++s)
        {
            lit += PassGLHalfLit(map.At<uint16_t>(s, t));
        }
    }
    EXPECT_GT(lit, 0u);
    EXPECT_LT(lit, map.width * map.height / 2) << "the slab is small beside the view";
}

TEST_F(ScenePassGLTest, TheMirrorKeepsTexelsOutsideItsScissor)
{
    GRAPHICSETTINGS().waterReflection = 2;
    // A slab above the water wider than the mirror camera sees.
    AddSlab(5000.0f, 50.0f);
    // Low ground only in a patch to the side: the scissor closes around it.
    SetGround(PassGLRectangle(-150.0f, -40.0f, -70.0f, 40.0f, -10.0f));
    MirrorWater mirror;
    ASSERT_NO_FATAL_FAILURE(PrepareMirror(mirror, 0.0f));
    NiDX9Renderer& renderer = Renderer();

    mirror.Render(0.0f);

    const uint16_t active =
        MirrorWater::kScissorSupported | MirrorWater::kWaterSeen | MirrorWater::kScissorSmaller;
    ASSERT_EQ(mirror.GetFlags() & active, active) << std::hex << mirror.GetFlags();
    const RECT& scissor = mirror.GetScissorRect();
    const GLTexelRows texels = ReadGLTexture(renderer, mirror.GetTexture(), 4);
    ASSERT_EQ(texels.width, 64u);
    uint32_t inside = 0;
    for (LONG y = 0; y < 64; ++y)
    {
        for (LONG x = 0; x < 64; ++x)
        {
            const uint32_t colour = texels.At<uint32_t>(uint32_t(x), uint32_t(y)) & 0xFFFFFF;
            const bool within =
                x >= scissor.left && x < scissor.right && y >= scissor.top && y < scissor.bottom;
            if (!within)
            {
                EXPECT_TRUE(GLTestColoursNear(colour, 0x0000FF, 4))
                    << std::hex << colour << " at " << std::dec << x << ", " << y;
            }
            else
            {
                inside += GLTestColoursNear(colour, 0xFFFFFF, 4);
            }
        }
    }
    const auto area = uint32_t((scissor.right - scissor.left) * (scissor.bottom - scissor.top));
    EXPECT_GT(area, 0u);
    EXPECT_LT(area, 64u * 64u);
    const uint32_t centre = texels.At<uint32_t>(uint32_t(scissor.left + scissor.right) / 2,
                                                uint32_t(scissor.top + scissor.bottom) / 2);
    EXPECT_EQ(inside, area) << "the slab fills the scissor: " << std::hex << centre << std::dec
                            << ", listed " << m_kGraphics.GetDrawList().count;
}

TEST_F(ScenePassGLTest, NothingBelowTheWaterShowsInTheReflection)
{
    GRAPHICSETTINGS().waterReflection = 2;
    // The pond: its water at 20, its red bottom at 10 below the water fills
    // the view between the mirror camera and the surface; a white slab stands
    // above the water. A plane through the origin would keep the bottom.
    AddSlab(5000.0f, 10.0f, NiColor(1.0f, 0.0f, 0.0f), 2);
    AddSlab(40.0f, 50.0f);
    SetGround(PassGLRectangle(-5000.0f, -5000.0f, 5000.0f, 5000.0f, 10.0f));
    MirrorWater mirror;
    ASSERT_NO_FATAL_FAILURE(PrepareMirror(mirror, 20.0f));
    NiDX9Renderer& renderer = Renderer();

    mirror.Render(-280.0f);

    ASSERT_TRUE(mirror.IsAboveWater());
    ASSERT_EQ(m_kGraphics.GetDrawList().count, 2u) << "both slabs are in view";
    const GLTexelRows texels = ReadGLTexture(renderer, mirror.GetTexture(), 4);
    ASSERT_EQ(texels.width, 64u);
    uint32_t red = 0;
    uint32_t white = 0;
    for (uint32_t y = 0; y < 64; ++y)
    {
        for (uint32_t x = 0; x < 64; ++x)
        {
            const uint32_t colour = texels.At<uint32_t>(x, y) & 0xFFFFFF;
            red += GLTestColoursNear(colour, 0xFF0000, 8);
            white += GLTestColoursNear(colour, 0xFFFFFF, 8);
        }
    }
    EXPECT_EQ(red, 0u) << "the pond's bottom lies below the water plane";
    EXPECT_GT(white, 0u) << "what stands above the water is mirrored";
    EXPECT_TRUE(GLTestColoursNear(texels.At<uint32_t>(32, 32) & 0xFFFFFF, 0xFFFFFF, 8));
}

} // namespace
