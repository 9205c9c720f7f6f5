// Object previews: which graphic is shown and what clearing does with it,
// the orbiting camera, and drawing into the texture for real on the GL
// renderer (Mesa through SDL's offscreen driver when headless).
#include "graphics/scene/ObjectPreview.h"

#include "graphics/GLTextureReadback.h"

#include "engine/renderer/NiDX9Renderer.h"
#include "graphics/system/ObjectPreviewHost.h"
#include "objects/GameObject.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "platform/d3d9/gl/GLDevice9.h"
#include "support/PreviewScene.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace {

// The graphic system as the preview sees it, recording what it is asked.
class FakePreviewHost : public ObjectPreviewHost
{
public:
    NiDX9Renderer* GetRenderer() override { return renderer; }
    NiCamera* GetMainCamera() override { return mainCamera; }
    // A null answer for an unregistered id sends SetObject on to CreateGraphic; a registered
    // graphic is borrowed instead.
    GraphicObject* GetGraphic(uint32_t id) const override
    {
        const auto found = registered.find(id);
        return found == registered.end() ? nullptr : found->second.Get();
    }
    // Counts the call even when made is null, the state in which creation fails. Every call hands
    // out the same graphic.
    GraphicObject* CreateGraphic(GameObject&) override
    {
        ++created;
        return made;
    }
    // Keeps a reference, so a graphic the preview has given back stays alive for comparison.
    void RecycleGraphic(GraphicObjectPtr graphic) override { recycled.push_back(graphic); }
    void RequestBoneScales(GraphicObject&) override {}
    bool IsLoDShader(int32_t) override { return false; }
    // Stores raw pointers in call order. The graphics they name are kept alive by registered and
    // made while a test compares them.
    void SetObjectShaderConstants(NiCamera* camera, GraphicObject* graphic) override
    {
        constants.emplace_back(camera, graphic);
    }
    void ResetDrawList() override { ++drawListResets; }
    // Keeps four of the arguments and drops the unnamed ones. The braces fill Walk by position, so
    // their order has to follow its fields.
    void UpdateObjectTree(GameObjectManager&, float time, GameObject* object,
                          GraphicObject* graphic, NiCamera* camera, GraphicObject*, bool,
                          NiCamera*) override
    {
        walks.push_back({time, object, graphic, camera});
    }
    float GetStepTime() override { return stepTime; }
    float GetGameTime() override { return 12.5f; }

    struct Walk
    {
        float time;
        GameObject* object;
        GraphicObject* graphic;
        NiCamera* camera;
    };

    // Stays null in tests that never call Initialize; the GL fixture sets it before it does.
    NiDX9Renderer* renderer = nullptr;
    NiCameraPtr mainCamera = new NiCamera;
    std::map<uint32_t, GraphicObjectPtr> registered;
    GraphicObjectPtr made;
    int created = 0;
    std::vector<GraphicObjectPtr> recycled;
    std::vector<std::pair<NiCamera*, GraphicObject*>> constants;
    int drawListResets = 0;
    std::vector<Walk> walks;
    // Seconds per step: a time of 5 becomes 5.5 after one updating Render, and the orbit turns 18
    // degrees.
    float stepTime = 0.5f;
};

class ObjectPreviewTest : public ::testing::Test
{
protected:
    // The object manager is global, so objects left in it would still be there for the next test.
    ~ObjectPreviewTest() override { GAMEOBJECTMANAGER().RemoveAllObjects(); }

    // A registered object whose animation the preview drives: PLAY and TIME.
    static GameObjectPtr MakeAnimated(float time = 5.0f)
    {
        GameObjectPtr object = GAMEOBJECTMANAGER().RegisterObject(u"test", u"piece", 0);
        // Tests read these back through the keywords PLAY and TIME, which name the same variables.
        object->AddVariable<bool>("play", true);
        object->AddVariable<float>("time", time);
        return object;
    }

    // Tests without GL build their preview as a local, so it is destroyed before the host it
    // refers to.
    FakePreviewHost host;
};

TEST_F(ObjectPreviewTest, ClearRecyclesOnlyAGraphicMadeForThePreview)
{
    // Only the first object gets an entry in registered. The second has to be given the graphic in
    // made, which is the whole difference between borrowed and own.
    GameObjectPtr shown = MakeAnimated();
    GameObjectPtr made = MakeAnimated();
    host.registered[shown->id] = new PreviewTestGraphic;
    host.made = new PreviewTestGraphic;
    ObjectPreview preview(host);

    ASSERT_TRUE(preview.SetObject(shown->id));
    EXPECT_EQ(preview.GetMode(), ObjectPreview::MODE_BORROWED_GRAPHIC);
    EXPECT_EQ(preview.GetGraphic(), host.registered[shown->id]);
    EXPECT_EQ(host.created, 0);
    preview.SetTargetOffset(NiPoint3(1.0f, 2.0f, 3.0f));
    preview.Clear();
    EXPECT_TRUE(host.recycled.empty()) << "a borrowed graphic stays with the registry";
    // Clearing a borrowed graphic leaves the object's animation time alone; for a graphic of the
    // preview's own, the time is set to -1 below.
    EXPECT_FLOAT_EQ(shown->GetVariable<float>(TIME), 5.0f);
    EXPECT_FALSE(preview.HasGraphic());
    EXPECT_EQ(preview.GetGraphic(), nullptr);
    EXPECT_EQ(preview.GetTargetOffset(), NiPoint3(0.0f, 0.0f, 0.0f));

    ASSERT_TRUE(preview.SetObject(made->id));
    EXPECT_EQ(preview.GetMode(), ObjectPreview::MODE_OWN_GRAPHIC);
    EXPECT_EQ(preview.GetGraphic(), host.made);
    preview.Clear();
    ASSERT_EQ(host.recycled.size(), 1u);
    EXPECT_EQ(host.recycled[0], host.made);
    EXPECT_FLOAT_EQ(made->GetVariable<float>(TIME), -1.0f);
}

TEST_F(ObjectPreviewTest, SetObjectAnswersWhetherAGraphicIsShown)
{
    GameObjectPtr object = MakeAnimated();
    host.made = new PreviewTestGraphic;
    ObjectPreview preview(host);

    ASSERT_TRUE(preview.SetObject(object->id));
    // Returns true without making a second graphic or recycling the first, as the two counts after
    // it show.
    EXPECT_TRUE(preview.SetObject(object->id)) << "the same object again";
    EXPECT_EQ(host.created, 1);
    EXPECT_TRUE(host.recycled.empty());

    EXPECT_FALSE(preview.SetObject(0));
    EXPECT_FALSE(preview.HasGraphic());
    EXPECT_EQ(host.recycled.size(), 1u) << "id 0 clears the preview";

    EXPECT_FALSE(preview.SetObject(object->id + 100)) << "an unknown id";
    // With made null the object is found but nothing can be shown. SetObject answers false and yet
    // keeps the object, so GetObject still returns it.
    host.made = nullptr;
    EXPECT_FALSE(preview.SetObject(object->id)) << "no graphic can be made";
    EXPECT_EQ(preview.GetObject().Get(), object.Get());
}

TEST_F(ObjectPreviewTest, ACopyAlwaysGetsAStillGraphicOfItsOwn)
{
    GameObjectPtr object = MakeAnimated();
    // SetObject would borrow this registered graphic. The copy passes it over and asks the host to
    // make one.
    host.registered[object->id] = new PreviewTestGraphic;
    host.made = new PreviewTestGraphic;
    // Set beforehand, so that the cleared bit at the end is the work of SetObjectCopy and not the
    // graphic's starting state.
    host.made->SetStateBits(GraphicObject::STATE_PLAY, true);
    ObjectPreview preview(host);

    ASSERT_TRUE(preview.SetObjectCopy(object->id));
    EXPECT_EQ(preview.GetMode(), ObjectPreview::MODE_OWN_GRAPHIC);
    EXPECT_EQ(preview.GetGraphic(), host.made);
    EXPECT_FALSE(host.made->GetState() & GraphicObject::STATE_PLAY);
}

TEST_F(ObjectPreviewTest, ResetTextureIndexActsOnTheObjectLeftAfterClear)
{
    GameObjectPtr object = MakeAnimated();
    object->AddVariable<STDvector<String>>("texturelist", {"red", "blue"});
    object->AddVariable<int32_t>("textureindex", 1);
    host.made = new PreviewTestGraphic;
    ObjectPreview preview(host);
    ASSERT_TRUE(preview.SetObject(object->id));

    // Has no effect while a graphic is shown. Clear drops the graphic but leaves the object known
    // to the preview, so the second call finds it and puts the index back to 0.
    preview.ResetTextureIndex();
    EXPECT_EQ(object->GetVariable<int32_t>(TEXTUREINDEX), 1) << "not while a graphic is shown";
    preview.Clear();
    preview.ResetTextureIndex();
    EXPECT_EQ(object->GetVariable<int32_t>(TEXTUREINDEX), 0);
}

// The preview with the real renderer on a GL device.
class ObjectPreviewGLTest : public ObjectPreviewTest
{
protected:
    static constexpr uint32_t kTextureSize = 64;

    void SetUp() override
    {
        // A fatal failure in SetUp skips the test body, but TearDown still runs; it copes with a
        // preview that was never made.
        ASSERT_NE(m_kGL.Get(), nullptr) << NiDX9Renderer::GetLastError();
        m_spRenderer = m_kGL.Get();
        // Initialize asks the host for the renderer and fails without one, so this comes first.
        host.renderer = m_spRenderer;
        m_pkPreview = std::make_unique<ObjectPreview>(host);
        ASSERT_TRUE(m_pkPreview->Initialize(kTextureSize, kTextureSize));
    }

    void TearDown() override
    {
        // The order matters. The preview goes first, while its host and renderer exist; after it
        // the graphics in the host, including any the preview gave back on its way out. The host
        // belongs to the base class and outlives m_kGL, so graphics left in it would be released
        // only after the renderer was gone.
        m_pkPreview.reset();
        host.registered.clear();
        host.made = nullptr;
        host.recycled.clear();
        m_spRenderer = nullptr;
    }

    // The preview texture's pixels, row after row from the top, as A8R8G8B8 values.
    std::vector<uint32_t> ReadTexture()
    {
        const GLTexelRows rows = ReadGLTexture(*m_spRenderer, m_pkPreview->GetTexture(), 4);
        EXPECT_EQ(rows.width, kTextureSize) << "the preview texture cannot be read back";
        // Starts as zeros and stays so when the size read back is wrong; the copy below relies on
        // 64 * 64 texels of 4 bytes, 16384 in all.
        std::vector<uint32_t> pixels(kTextureSize * kTextureSize);
        if (rows.width == kTextureSize && rows.height == kTextureSize)
        {
            std::memcpy(pixels.data(), rows.bytes.data(), rows.bytes.size());
        }
        return pixels;
    }

    static bool RgbNear(uint32_t actual, uint32_t expected)
    {
        // Visits shifts 0, 8 and 16, that is blue, green and red, and leaves alpha out. Each
        // channel may be off by 3: against 0x33, 0x36 passes and 0x37 fails.
        for (int shift = 0; shift < 24; shift += 8)
        {
            // Signed, so that a difference below zero does not wrap round to a huge value.
            const int a = int((actual >> shift) & 0xFF);
            const int e = int((expected >> shift) & 0xFF);
            if (a - e > 3 || e - a > 3)
            {
                return false;
            }
        }
        return true;
    }

    // Declared first and so destroyed last, after the renderer reference and the preview.
    PreviewGLRenderer m_kGL;
    NiDX9RendererPtr m_spRenderer;
    std::unique_ptr<ObjectPreview> m_pkPreview;
};

TEST_F(ObjectPreviewGLTest, InitializeNeedsARendererAndATexture)
{
    const NiDX9RendererPtr renderer = m_spRenderer;
    host.renderer = nullptr;
    EXPECT_FALSE(ObjectPreview(host).Initialize(kTextureSize, kTextureSize));
    // Put back so that the failure below comes from the side of 100 and not from a missing
    // renderer.
    host.renderer = renderer;
    // A side that is not a power of two gets no texture, and nothing would be
    // drawn into but the back buffer.
    ObjectPreview uneven(host);
    EXPECT_FALSE(uneven.Initialize(100, kTextureSize));
    EXPECT_FALSE(uneven.IsInitialised());
    EXPECT_EQ(uneven.GetTexture(), nullptr);
}

TEST_F(ObjectPreviewGLTest, TheOrbitTurnsWithTheStepTime)
{
    GameObjectPtr object = MakeAnimated();
    // The box lies away from the origin, so a camera that ignored its centre would fail the checks
    // on the eye.
    host.made = new PreviewTestGraphic(MakePreviewBox(
        NiPoint3(80.0f, 30.0f, 0.0f), NiPoint3(120.0f, 70.0f, 40.0f), NiColor(1.0f, 0.0f, 0.0f)));
    ASSERT_TRUE(m_pkPreview->SetObject(object->id));
    m_pkPreview->SetRotate(true);
    struct Case
    {
        float start;
        bool clockwise;
        float expected;
    };
    // A step of 0.5 turns the orbit by 18 degrees. Going clockwise, 350 + 18 = 368 wraps to 8; the
    // other way, 10 - 18 stays at -8 and is not brought back above zero.
    const Case cases[] = {{0.0f, true, 18.0f}, {350.0f, true, 8.0f}, {10.0f, false, -8.0f}};
    for (const Case& c : cases)
    {
        m_pkPreview->SetAngle(c.start);
        m_pkPreview->SetClockwise(c.clockwise);
        m_pkPreview->UpdateCamera();
        EXPECT_FLOAT_EQ(m_pkPreview->GetAngle(), c.expected) << "from " << c.start;
    }

    // Box centre (100, 50, 20), half extents 20: at 90 degrees the eye is
    // 3.5 extents along -y, at three half heights, less the eye offset.
    m_pkPreview->SetRotate(false);
    // With rotation off, UpdateCamera uses this angle as it stands instead of stepping it first.
    m_pkPreview->SetAngle(90.0f);
    m_pkPreview->SetEyeOffset(NiPoint3(1.0f, 2.0f, 3.0f));
    m_pkPreview->UpdateCamera();
    // x is 100 - 1 = 99. y is 50 - 3.5 * 20 = -20, less 2, so -22. z is 3 * 20 = 60, less 3, so
    // 57.
    const NiPoint3 eye = m_pkPreview->GetCamera()->GetWorldLocation();
    EXPECT_NEAR(eye.x, 99.0f, 1e-3f);
    EXPECT_NEAR(eye.y, -22.0f, 1e-3f);
    EXPECT_NEAR(eye.z, 57.0f, 1e-3f);
    NiPoint3 toCentre = NiPoint3(100.0f, 50.0f, 20.0f) - eye;
    toCentre.Unitize();
    // The product of two unit vectors is 1 when they point the same way: the eye offset moves the
    // camera, but it still looks at the centre of the box.
    EXPECT_NEAR(m_pkPreview->GetCamera()->GetWorldDirection() * toCentre, 1.0f, 1e-4f);
    const NiViewFrustum& frustum = m_pkPreview->GetCamera()->GetViewFrustum();
    EXPECT_FLOAT_EQ(frustum.m_fRight, 0.5f);
    EXPECT_FLOAT_EQ(frustum.m_fNear, 10.0f);
    EXPECT_FLOAT_EQ(frustum.m_fFar, 50000.0f);
}

TEST_F(ObjectPreviewGLTest, TheObjectFillsTheCentreOfTheTextureOverTheBackground)
{
    GameObjectPtr object = MakeAnimated();
    GameObjectPtr child = GAMEOBJECTMANAGER().RegisterObject(u"test", u"child", 0);
    // Both children have a registered graphic; this variable is what sets the shown one apart from
    // the hidden one.
    child->AddVariable<bool>("graphic", true);
    GameObjectPtr hidden = GAMEOBJECTMANAGER().RegisterObject(u"test", u"hidden", 0);
    object->AddVariable<STDvector<uint32_t>>("childidlist", {child->id, hidden->id});
    host.registered[child->id] = new PreviewTestGraphic;
    host.registered[hidden->id] = new PreviewTestGraphic;
    host.made = new PreviewTestGraphic(MakePreviewBox(NiPoint3(-20.0f, -20.0f, -20.0f),
                                                      NiPoint3(20.0f, 20.0f, 20.0f),
                                                      NiColor(1.0f, 0.0f, 0.0f)));
    ASSERT_TRUE(m_pkPreview->SetObject(object->id));

    // The argument decides whether the animation advances: true adds the step time, false further
    // down leaves it.
    m_pkPreview->Render(true);

    const std::vector<uint32_t> pixels = ReadTexture();
    ASSERT_EQ(pixels.size(), size_t(kTextureSize * kTextureSize));
    const uint32_t background = 0x333333; // 0.2 of 255 on each channel
    const uint32_t last = kTextureSize - 1;
    // The four corners keep the background, so the object must not reach them. With rows stored
    // from the top, the last corner is pixel 63 * 64 + 63 = 4095.
    for (const auto& [x, y] : {std::pair{0u, 0u}, {last, 0u}, {0u, last}, {last, last}})
    {
        EXPECT_PRED2(RgbNear, pixels[y * kTextureSize + x], background) << x << ", " << y;
    }
    // Row 32, column 32, in the middle of the red box.
    EXPECT_PRED2(RgbNear, pixels[32 * kTextureSize + 32], 0xFF0000u);

    // The frame's constants, then the object's and its shown child's.
    NiCamera* main = host.mainCamera;
    // The entry with a null graphic comes first and is the frame's own. The hidden child has none.
    const std::vector<std::pair<NiCamera*, GraphicObject*>> constants = {
        {main, nullptr}, {main, host.made}, {main, host.registered[child->id]}};
    EXPECT_EQ(host.constants, constants);
    EXPECT_EQ(host.drawListResets, 1);
    // One walk, started at the root object; the child gets no call of its own.
    ASSERT_EQ(host.walks.size(), 1u);
    EXPECT_FLOAT_EQ(host.walks[0].time, 12.5f);
    EXPECT_EQ(host.walks[0].object, object.Get());
    EXPECT_EQ(host.walks[0].graphic, host.made);
    // The walk gets the preview's camera, while the shader constants above are set with the main
    // one.
    EXPECT_EQ(host.walks[0].camera, m_pkPreview->GetCamera());
    EXPECT_FLOAT_EQ(object->GetVariable<float>(TIME), 5.5f) << "the step time is added";
    m_pkPreview->Render(false);
    EXPECT_FLOAT_EQ(object->GetVariable<float>(TIME), 5.5f);
}

TEST_F(ObjectPreviewGLTest, NothingHappensWhileTheDeviceAwaitsReset)
{
    GameObjectPtr object = MakeAnimated();
    host.made = new PreviewTestGraphic(MakePreviewBox(NiPoint3(-20.0f, -20.0f, -20.0f),
                                                      NiPoint3(20.0f, 20.0f, 20.0f),
                                                      NiColor(1.0f, 0.0f, 0.0f)));
    ASSERT_TRUE(m_pkPreview->SetObject(object->id));
    auto* device = static_cast<GLDevice9*>(m_spRenderer->GetD3DDevice());
    // Losing and then regaining the device leaves it in the state where it can be reset but has
    // not been. The assertion below makes sure of that before Render is tried.
    device->LoseDevice();
    device->RegainDevice();
    ASSERT_EQ(device->TestCooperativeLevel(), D3DERR_DEVICENOTRESET);

    // Asks for an update on purpose: on a working device the time would now be 5.5.
    m_pkPreview->Render(true);
    EXPECT_TRUE(host.constants.empty());
    EXPECT_TRUE(host.walks.empty());
    EXPECT_FLOAT_EQ(object->GetVariable<float>(TIME), 5.0f);
}

TEST_F(ObjectPreviewGLTest, AFurGraphicIsDrawnTwiceOnlyWithTheSecondPass)
{
    GameObjectPtr object = MakeAnimated();
    host.made = new PreviewTestGraphic(MakePreviewBox(NiPoint3(-20.0f, -20.0f, -20.0f),
                                                      NiPoint3(20.0f, 20.0f, 20.0f),
                                                      NiColor(0.0f, 1.0f, 0.0f)),
                                       105);
    ASSERT_TRUE(m_pkPreview->SetObject(object->id));
    for (const bool second : {false, true})
    {
        // Emptied so that each pass counts its own calls: 2 for the frame and the object, and one
        // more with the second fur pass.
        host.constants.clear();
        m_pkPreview->SetSecondFurPass(second);
        m_pkPreview->Render(false);
        EXPECT_EQ(host.constants.size(), second ? 3u : 2u) << "second pass " << second;
    }
}

} // namespace
