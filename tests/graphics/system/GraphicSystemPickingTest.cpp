/*
 * Covers the steps from a screen point to a picked object: which objects the colour pass skips,
 * which id answers for a hit model node, where the ray meets the ground, and how the ray's line is
 * drawn. Objects are made in the object manager and registered with the system where a test needs
 * their graphics. Drawing is judged by reading the Direct3D call log, not by looking at pixels.
 */
#include "graphics/GraphicSceneFixture.h"

#include "graphicobjects/GraphicObjectNIF.h"
#include "graphics/scene/GroundPicker.h"
#include "platform/d3d9/D3D9CallLog.h"
#include "platform/d3d9/D3D9Perf.h"

#include <algorithm>
#include <functional>

namespace {

using GraphicSystemPickingTest = GraphicSceneFixture;

} // namespace

TEST_F(GraphicSystemPickingTest, TheColourPassLeavesOutUnpickableObjects)
{
    struct Case
    {
        const char* name;
        std::function<void(GameObject&)> prepare;
        bool pickEverything;
        float distance;
        uint32_t chased;
        bool leftOut;
    };
    const auto flag = [](const char* name) {
        return [name](GameObject& object) { object.AddVariable<bool>(name, true); };
    };
    const auto none = [](GameObject&) {};
    // An obstacle is skipped unless it is also fixed to the ground, and picking everything
    // overrides the nopick flag. The chased object is skipped only when nearer than 320: 319 is
    // left out, 320 is not. Chasing id 2 does not affect object 1.
    const Case cases[] = {
        {"plain", none, false, 100.0f, 0, false},
        {"NOPICK", flag("nopick"), false, 100.0f, 0, true},
        {"NOPICK, pick everything", flag("nopick"), true, 100.0f, 0, false},
        {"loose obstacle", flag("obstacle"), false, 100.0f, 0, true},
        {"ground-fixed obstacle",
         [](GameObject& object) {
             object.AddVariable<bool>("obstacle", true);
             object.AddVariable<bool>("groundfixed", true);
         },
         false, 100.0f, 0, false},
        {"chased and near", none, false, 319.0f, 1, true},
        {"chased at 320", none, false, 320.0f, 1, false},
        {"another object chased", none, false, 100.0f, 2, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        GameObject& object = Make(1);
        c.prepare(object);
        // The graphic is built by hand and never registered, so the distance set here is exactly
        // the one being judged.
        GraphicObjectPtr graphic = new GraphicObjectNIF(u"houses", u"hut");
        graphic->SetCameraDistance(c.distance);
        m_pkSystem->SetPickEverything(c.pickEverything);
        EXPECT_EQ(m_pkSystem->IsLeftOutOfPick(object, *graphic, c.chased), c.leftOut);
        // Each case makes id 1 again, so the manager is emptied and no flags carry over.
        GAMEOBJECTMANAGER().RemoveAllObjects();
    }
}

TEST_F(GraphicSystemPickingTest, APickedPartAnswersForItsParentUnlessThatPicksAttachments)
{
    GameObject& cart = Make(1);
    GameObject& wheel = Make(2, u"tower");
    GameObject& hub = Make(3, u"tower");
    // The chain runs from the hub (3) to the wheel (2) to the cart (1).
    wheel.AddVariable<uint32_t>("parentid", 1);
    hub.AddVariable<uint32_t>("parentid", 2);
    Register(cart);
    Register(wheel);
    Register(hub);
    NiAVObject* hubModel = m_pkSystem->GetGraphic(3)->GetRoot();
    NiNodePtr leaf = new NiNode;
    // The leaf has no id of its own, so the lookup must first climb the scene graph to the hub's
    // root.
    static_cast<NiNode*>(hubModel)->AttachChild(leaf);

    EXPECT_EQ(m_pkSystem->ResolvePickedId(leaf), 1u) << "climbs to the top object";
    wheel.AddVariable<bool>("pickattachments", true);
    EXPECT_EQ(m_pkSystem->ResolvePickedId(leaf), 3u) << "the wheel lets its parts answer";
    wheel.GetVariable<bool>(PICKATTACHMENTS) = false;
    cart.AddVariable<bool>("pickattachments", true);
    // Now the climb passes the wheel, whose flag is off, and stops below the cart, so the wheel
    // answers.
    EXPECT_EQ(m_pkSystem->ResolvePickedId(leaf), 2u);

    EXPECT_EQ(m_pkSystem->ResolvePickedId(nullptr), 0u);
    NiNodePtr stray = new NiNode;
    // Zero means that nothing was picked, both for a null node and for one without an id above it.
    EXPECT_EQ(m_pkSystem->ResolvePickedId(stray), 0u) << "no id";
}

TEST_F(GraphicSystemPickingTest, AParentIdLoopFromASaveEndsTheClimb)
{
    GameObject& first = Make(1);
    GameObject& second = Make(2, u"tower");
    first.AddVariable<uint32_t>("parentid", 2);
    second.AddVariable<uint32_t>("parentid", 1);
    Register(first);
    Register(second);
    // From 1 the climb reaches 2, whose parent is 1 again. It stops there with 2 instead of
    // circling forever.
    EXPECT_EQ(m_pkSystem->ResolvePickedId(m_pkSystem->GetGraphic(1)->GetRoot()), 2u);

    // Child lists in a loop are collected once round and end.
    SetIds(first, "childidlist", {2});
    SetIds(second, "childidlist", {1});
    std::vector<uint32_t> ids;
    GraphicSystemImpl::CollectChildIds(GAMEOBJECTMANAGER(), ids, first);
    // The result holds duplicates and the starting object itself: 2 from the first list, 1 from
    // the second, then 2 once more before the walk ends.
    EXPECT_EQ(ids, (std::vector<uint32_t>{2, 1, 2}));
}

TEST_F(GraphicSystemPickingTest, TheGroundUnderAScreenPointWithoutAGroundIsThePlaneZZero)
{
    // Releasing the ground picker forces the fallback to the plane at height zero.
    GROUNDPICKER().Release();
    m_spCamera->SetTranslate(NiPoint3(10.0f, 20.0f, 100.0f));
    m_spCamera->Update(0.0f);
    // The camera looks straight down, so the up vector must lie in the ground plane. The screen
    // centre then maps to the point below the camera, (10, 20, 0).
    ASSERT_TRUE(m_spCamera->LookAt(NiPoint3(10.0f, 20.0f, 0.0f), NiPoint3(0.0f, 1.0f, 0.0f)));
    m_spCamera->Update(0.0f);
    const int32_t x = static_cast<int32_t>(m_spRenderer->GetBackBufferWidth() / 2);
    const int32_t y = static_cast<int32_t>(m_spRenderer->GetBackBufferHeight() / 2);

    // The offset has no effect on the fallback plane: z stays 0 for 50 as well.
    for (float offset : {0.0f, 50.0f})
    {
        NiPoint3 position(1.0f, 1.0f, 1.0f);
        bool hit = false;
        m_pkSystem->PickGroundAt(m_spCamera, x, y, offset, position, hit);
        EXPECT_TRUE(hit) << offset;
        EXPECT_NEAR(position.x, 10.0f, 0.5f);
        EXPECT_NEAR(position.y, 20.0f, 0.5f);
        EXPECT_FLOAT_EQ(position.z, 0.0f);
    }

    // Looking level, the ray misses.
    m_spCamera->SetTranslate(NiPoint3(0.0f, 0.0f, 100.0f));
    m_spCamera->SetRotate(NiRotMatrix());
    m_spCamera->Update(0.0f);
    NiPoint3 position(1.0f, 1.0f, 1.0f);
    // Both outputs start with wrong values, which shows that a miss writes them: the flag becomes
    // false and the position zero.
    bool hit = true;
    m_pkSystem->PickGroundAt(m_spCamera, x, y, 0.0f, position, hit);
    EXPECT_FALSE(hit);
    EXPECT_EQ(position, NiPoint3(0.0f, 0.0f, 0.0f));
}

TEST_F(GraphicSystemPickingTest, ThePickRayLineIsDrawnAtOnceOnlyForARegisteredGraphic)
{
    D3D9CallLog* log = D3DPERF_GetMarkerLog();
    ASSERT_NE(log, nullptr);
    ASSERT_TRUE(m_pkSystem->Initialize());
    Register(Make(1));
    // Clears the calls made by startup and registration, so that only the frames below are
    // searched.
    log->ClearCalls();
    ASSERT_TRUE(m_spRenderer->BeginFrame());
    // Id 2 has no graphic and the second call has no camera; neither may draw.
    m_pkSystem->DrawPickRayLine(m_spCamera, 10, 10, 2);
    m_pkSystem->DrawPickRayLine(nullptr, 10, 10, 1);
    m_spRenderer->EndFrame();
    // The lambda reads the log afresh at each call, so it serves before and after the real draw.
    const auto drawn = [log] {
        for (const std::string& call : log->GetCalls())
        {
            // A line list (primitive type 2).
            if (call.find("Primitive(2,") != std::string::npos)
            {
                return true;
            }
        }
        return false;
    };
    EXPECT_FALSE(drawn());
    // Drawn inside the frame, as the pie menu asks for it.
    ASSERT_TRUE(m_spRenderer->BeginFrame());
    m_pkSystem->DrawPickRayLine(m_spCamera, 10, 10, 1);
    m_spRenderer->EndFrame();
    // The log still holds the first frame, but no line list was found in it, so this one comes
    // from the second.
    EXPECT_TRUE(drawn());
    const std::vector<std::string>& calls = log->GetCalls();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "SetRenderState(7, 0)"), calls.end())
        << "over everything: no depth test";
}
