/*
 * Places one object at a time before the fixture's camera and checks both the answer of
 * TestObjectVisibility() and what it writes into the graphic: camera distance, pass mask and
 * opacity. The object's flags, size and hide distance, together with the current render mode,
 * decide the limit it is held against. All of these have to be set before the call. The render
 * mode stays on the system between calls, so a test that needs another pass sets it itself.
 */
#include "graphics/GraphicSceneFixture.h"

#include "graphicobjects/GraphicObjectNIF.h"

#include <cmath>
#include <functional>

namespace {

using GraphicSystemVisibilityTest = GraphicSceneFixture;

// An object on the camera's axis at the distance, hiding at 1000.
struct VisibilityCase
{
    const char* name;
    float distance;
    // Runs after the common values are set, so a case can add to them or override them.
    std::function<void(GameObject&)> prepare;
    // Serves twice: as the render mode for the call and as the pass mask bit checked afterwards.
    uint32_t mode;
    bool visible;
};

} // namespace

TEST_F(GraphicSystemVisibilityTest, DistancesFlagsAndPassesDecide)
{
    const auto flag = [](const char* name) {
        // The name is captured by value because the returned lambda runs long after this call has
        // ended.
        return [name](GameObject& object) { object.AddVariable<bool>(name, true); };
    };
    const auto showAt = [](float z) {
        return [z](GameObject& object) {
            object.showDistanceMode = 2;
            object.AddVariable<NiPoint3>("dimension", NiPoint3(0.0f, 0.0f, z));
        };
    };
    const auto sized = [](float z) {
        return [z](GameObject& object) {
            object.AddVariable<NiPoint3>("dimension", NiPoint3(0.0f, 0.0f, z));
        };
    };
    const auto none = [](GameObject&) {};
    // Rows come in pairs around a limit. A hide distance of 1000 rejects 1500, while the fence's
    // doubled 2000 lets it through. In the mirror pass the limit is 300, so 200 passes and 400
    // does not, and a height of 50 is enough where 30 is too small. The show distance rows put
    // near + 11 between 11.5 and 12.5.
    const VisibilityCase cases[] = {
        {"near", 500.0f, none, GraphicSystemImpl::RenderMain, true},
        {"beyond the hide distance", 1500.0f, none, GraphicSystemImpl::RenderMain, false},
        {"fence doubles the limit", 1500.0f, flag("fence"), GraphicSystemImpl::RenderMain, true},
        {"pillar doubles the limit", 1500.0f, flag("pillar"), GraphicSystemImpl::RenderMain, true},
        {"no ranged culling", 1500.0f, flag("norangedculling"), GraphicSystemImpl::RenderMain,
         true},
        {"beyond the far plane", 50000.0f, flag("norangedculling"), GraphicSystemImpl::RenderMain,
         true},
        {"invisible", 500.0f, flag("invisible"), GraphicSystemImpl::RenderMain, false},
        {"hide on stop, never started", 500.0f, flag("hideonstop"), GraphicSystemImpl::RenderMain,
         true},
        {"show distance 0, within near + 11", 11.5f, showAt(10.0f), GraphicSystemImpl::RenderMain,
         true},
        {"show distance 0, beyond near + 11", 12.5f, showAt(10.0f), GraphicSystemImpl::RenderMain,
         false},
        {"shadow without SHADOW", 500.0f, none, GraphicSystemImpl::RenderShadow, false},
        {"shadow with SHADOW", 500.0f, flag("shadow"), GraphicSystemImpl::RenderShadow, true},
        {"reflection of a tall object", 200.0f, sized(50.0f), GraphicSystemImpl::RenderMirror,
         true},
        {"reflection of a small object", 200.0f, sized(30.0f), GraphicSystemImpl::RenderMirror,
         false},
        {"reflection beyond its limit", 400.0f, sized(50.0f), GraphicSystemImpl::RenderMirror,
         false},
        {"no reflection", 200.0f, flag("noreflection"), GraphicSystemImpl::RenderMirror, false},
    };
    for (const VisibilityCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        GameObject& object = Make(1);
        object.AddVariable<NiPoint3>("translation", NiPoint3(c.distance, 0.0f, 0.0f));
        // The bounds follow the translation, so the object lies on the view axis and the side
        // planes do not reject it.
        object.boundCenter = NiPoint3(c.distance, 0.0f, 0.0f);
        object.boundRadius = 5.0f;
        object.hideDistance = 1000.0f;
        c.prepare(object);
        m_pkSystem->SetRenderMode(c.mode);
        GraphicObjectPtr graphic = new GraphicObjectNIF(u"houses", u"hut");

        EXPECT_EQ(m_pkSystem->TestObjectVisibility(graphic, object, *m_spCamera, nullptr),
                  c.visible);
        // Holds for the hidden rows as well: an object rejected by distance or flag still gets its
        // real distance.
        EXPECT_FLOAT_EQ(graphic->GetCameraDistance(), c.distance);
        EXPECT_EQ((graphic->GetPassMask() & c.mode) != 0, c.visible);
        // Each turn makes its object with id 1 again, so the previous one has to go first.
        GAMEOBJECTMANAGER().RemoveAllObjects();
    }
}

TEST_F(GraphicSystemVisibilityTest, ObjectsOutsideTheSidePlanesAreCulledAtDistanceZero)
{
    GameObject& object = Make(1);
    // Opposite the visible cases, behind a camera that looks along +x. At 500 it is well inside
    // the hide distance of 1000, so only the planes can reject it.
    object.AddVariable<NiPoint3>("translation", NiPoint3(-500.0f, 0.0f, 0.0f));
    object.boundCenter = NiPoint3(-500.0f, 0.0f, 0.0f);
    object.boundRadius = 5.0f;
    object.hideDistance = 1000.0f;
    GraphicObjectPtr graphic = new GraphicObjectNIF(u"houses", u"hut");
    // Starts with the low eight bits set so that the cleared ones show up.
    graphic->SetPassMask(0xFF);
    EXPECT_FALSE(m_pkSystem->TestObjectVisibility(graphic, object, *m_spCamera, nullptr));
    // Unlike a rejection by distance, which keeps the measured value, this one leaves 0.
    EXPECT_FLOAT_EQ(graphic->GetCameraDistance(), 0.0f);
    // The main pass takes the depth bit away together with its own; the bits of the other passes
    // stay as they were.
    EXPECT_EQ(graphic->GetPassMask(),
              0xFF & ~(GraphicSystemImpl::RenderMain | GraphicSystemImpl::RenderDepth));
}

TEST_F(GraphicSystemVisibilityTest, MediumReflectionsLeaveOutLowDetailGraphics)
{
    GameObject& object = Make(1);
    object.AddVariable<NiPoint3>("translation", NiPoint3(100.0f, 0.0f, 0.0f));
    // A height of 50 is tall enough for the mirror pass, so size cannot be what hides the object
    // below.
    object.AddVariable<NiPoint3>("dimension", NiPoint3(10.0f, 10.0f, 50.0f));
    object.boundCenter = NiPoint3(100.0f, 0.0f, 0.0f);
    object.boundRadius = 5.0f;
    object.hideDistance = 1000.0f;
    GraphicObjectPtr graphic = new GraphicObjectNIF(u"houses", u"hut");
    // With this state bit the graphic is reflected at setting 2 and left out at setting 1, with
    // nothing else changed between the two calls.
    graphic->SetStateBits(0x80000, true);
    m_pkSystem->SetRenderMode(GraphicSystemImpl::RenderMirror);

    GRAPHICSETTINGS().waterReflection = 2;
    EXPECT_TRUE(m_pkSystem->TestObjectVisibility(graphic, object, *m_spCamera, nullptr));
    // 100 of a mirror limit of 300, fading over its last 30 %: fully shown.
    EXPECT_FLOAT_EQ(graphic->GetOpacity(), 1.0f);
    GRAPHICSETTINGS().waterReflection = 1;
    EXPECT_FALSE(m_pkSystem->TestObjectVisibility(graphic, object, *m_spCamera, nullptr));
}

TEST_F(GraphicSystemVisibilityTest, AZeroHideDistanceFadesToNothingInsteadOfDividingByZero)
{
    GameObject& object = Make(1);
    // Without this flag a distance of 100 against a limit of 0 would be rejected before any
    // fading. The object therefore counts as visible although its opacity is 0.
    object.AddVariable<bool>("norangedculling", true);
    object.AddVariable<NiPoint3>("translation", NiPoint3(100.0f, 0.0f, 0.0f));
    object.boundCenter = NiPoint3(100.0f, 0.0f, 0.0f);
    object.boundRadius = 5.0f;
    object.hideDistance = 0.0f;
    GraphicObjectPtr graphic = new GraphicObjectNIF(u"houses", u"hut");
    EXPECT_TRUE(m_pkSystem->TestObjectVisibility(graphic, object, *m_spCamera, nullptr));
    EXPECT_FLOAT_EQ(graphic->GetOpacity(), 0.0f);
}
