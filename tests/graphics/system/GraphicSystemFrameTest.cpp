/*
 * Checks one frame of the graphic system, from the walk over objects and their children, through
 * the draw list and its sorting, to the device calls of Render. A whole frame needs Initialize,
 * then PrepareFrame, Update and Render in that order; several tests skip this and call a single
 * step such as UpdateObjectTree or SortDrawList directly. The results are read from the draw list,
 * the captured console messages and the marker log of the fake Direct3D 9 device. Fading,
 * billboard frames, indications and the underwater colours are tested on their own.
 */
#include "graphics/GraphicSceneFixture.h"

#include "graphicobjects/GraphicObjectGrid.h"
#include "graphicobjects/GraphicObjectNIF.h"
#include "graphicobjects/indication/IndicationSystem.h"
#include "objects/Keywords.h"
#include "platform/d3d9/D3D9CallLog.h"
#include "platform/d3d9/D3D9Perf.h"
#include "support/FixtureRecords.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <string>

namespace {

using GraphicSystemFrameTest = GraphicSceneFixture;

// Index of the first recorded call containing the text; npos when none.
size_t FindCall(const std::vector<std::string>& calls, const std::string& text, size_t from = 0)
{
    // A start at or past the end, npos included, skips the loop and gives npos. A search that
    // starts from a failed earlier search therefore fails as well and reads nothing out of range.
    for (size_t i = from; i < calls.size(); ++i)
    {
        if (calls[i].find(text) != std::string::npos)
        {
            return i;
        }
    }
    return std::string::npos;
}

} // namespace

TEST(GraphicSystemFade, FadesOverTheLastFifthOfTheVisibilityDistance)
{
    struct Case
    {
        float hide;
        float distance;
        float fade;
    };
    // With a hide distance of 1000 the fade runs from 800 to 1000, so at 900 it is (1000 - 900) /
    // 200 = 0.5. Nearer than that it stays at 1, and beyond the hide distance it stays at 0
    // instead of going negative.
    const Case cases[] = {
        {1000.0f, 0.0f, 1.0f},
        {1000.0f, 800.0f, 1.0f},
        {1000.0f, 900.0f, 0.5f},
        {1000.0f, 1000.0f, 0.0f},
        {1000.0f, 5000.0f, 0.0f},
        // A distance of 0 would divide by zero: nothing shows.
        {0.0f, 0.0f, 0.0f},
        {0.0f, 10.0f, 0.0f},
    };
    for (const Case& c : cases)
    {
        GraphicObjectPtr graphic = new GraphicObjectNIF(u"houses", u"hut");
        graphic->SetHideDistance(c.hide);
        graphic->SetCameraDistance(c.distance);
        const float fade = GraphicSystemImpl::DistanceFade(*graphic);
        EXPECT_FLOAT_EQ(fade, c.fade) << "hide " << c.hide << " at " << c.distance;
    }
}

TEST(GraphicSystemFade, BillboardFrameRoundsAndStaysBelowTheFrameCount)
{
    struct Case
    {
        float fraction;
        uint32_t frames;
        uint32_t frame;
    };
    // The fraction is multiplied by the frame count and rounded: 0.06 × 8 = 0.48 gives 0, and 0.07
    // × 8 = 0.56 gives 1. For 0.94 the product 7.52 rounds to 8, which is held at 7, the last
    // frame. A negative fraction, NAN or a count of 0 gives frame 0.
    const Case cases[] = {
        {1.0f, 8, 7},  {0.94f, 8, 7}, {0.5f, 8, 4}, {0.0f, 8, 0}, {0.06f, 8, 0},
        {0.07f, 8, 1}, {-0.5f, 8, 0}, {NAN, 8, 0},  {0.5f, 0, 0},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(GraphicSystemImpl::BillboardFrame(c.fraction, c.frames), c.frame)
            << c.fraction << " of " << c.frames;
    }
}

TEST_F(GraphicSystemFrameTest, TheDrawListGrowsToItsLimitAndDropsTheNextRecord)
{
    m_pkSystem->ResetDrawList();
    GraphicObjectPtr graphic = new GraphicObjectNIF(u"houses", u"hut");
    EXPECT_EQ(m_pkSystem->GetDrawList().records.size(), GraphicSystemImpl::DrawListStartSize);
    // The counter is 32 bits wide, while the tests walk the list with a 16-bit one. The limit of
    // 65,535 is the largest value 16 bits can hold, so those loops can still reach their end.
    for (uint32_t i = 0; i < GraphicSystemImpl::DrawListMaxSize; ++i)
    {
        ASSERT_TRUE(m_pkSystem->AddDrawRecord(graphic, nullptr)) << "record " << i;
    }
    // The refused record must change neither the count nor the size of the storage, which has
    // grown from its start size to the limit by now.
    EXPECT_FALSE(m_pkSystem->AddDrawRecord(graphic, nullptr)) << "the 65,536th record";
    EXPECT_EQ(m_pkSystem->GetDrawList().count, GraphicSystemImpl::DrawListMaxSize);
    EXPECT_EQ(m_pkSystem->GetDrawList().records.size(), GraphicSystemImpl::DrawListMaxSize);
}

TEST_F(GraphicSystemFrameTest, SortOrdersByResourceThenWholeDistanceFarToNear)
{
    GameObject& hut = Make(1, u"hut");
    GameObject& tower = Make(2, u"tower");
    Register(hut);
    Register(tower);
    GraphicObject* first = m_pkSystem->GetGraphic(1);
    GraphicObject* second = m_pkSystem->GetGraphic(2);
    ASSERT_TRUE(first && second);
    // Without two different resource indices the first sort key would go untested.
    ASSERT_NE(first->GetResourceIndex(), second->GetResourceIndex());

    // Graphics a fraction of a unit apart, shuffled: distances that truncate
    // to the same whole unit are equal, any others are ordered.
    std::vector<GraphicObjectPtr> graphics;
    // The fixed seed makes the shuffle the same on each run of a build, so a failure can be
    // repeated.
    std::mt19937 random(7);
    m_pkSystem->ResetDrawList();
    for (int i = 0; i < 600; ++i)
    {
        GraphicObjectPtr graphic = new GraphicObjectNIF(u"houses", u"hut");
        // Steps of 0.3 put three or four graphics into each whole unit. 90.3 and 90.9 both count
        // as 90 and may come in either order, but 91.2 has to come before both, being farther
        // away.
        graphic->SetCameraDistance(static_cast<float>(i) * 0.3f);
        graphics.push_back(graphic);
    }
    graphics.push_back(first);
    graphics.push_back(second);
    std::shuffle(graphics.begin(), graphics.end(), random);
    for (GraphicObject* graphic : graphics)
    {
        m_pkSystem->AddDrawRecord(graphic, nullptr);
    }
    m_pkSystem->SortDrawList();

    const GraphicSystemImpl::DrawList& list = m_pkSystem->GetDrawList();
    // Comparing each record with the one before it is enough, since an order that holds for all
    // neighbours holds for the whole list.
    for (uint16_t i = 1; i < list.count; ++i)
    {
        const GraphicObject& before = *list.records[i - 1].graphic;
        const GraphicObject& after = *list.records[i].graphic;
        ASSERT_LE(before.GetResourceIndex(), after.GetResourceIndex()) << "record " << i;
        if (before.GetResourceIndex() == after.GetResourceIndex())
        {
            // For distances of zero and above, floor gives the same whole unit as truncation, so
            // two graphics within one unit pass in either order.
            ASSERT_GE(std::floor(before.GetCameraDistance()), std::floor(after.GetCameraDistance()))
                << "record " << i;
        }
    }
}

TEST_F(GraphicSystemFrameTest, CyclesOfChildAndLimbIdsEndTheWalk)
{
    // 1 has child 2, whose child is 1 again; 3 hangs limb 4, whose child is 3.
    GameObject& parent = Make(1);
    GameObject& child = Make(2);
    GameObject& wearer = Make(3);
    GameObject& limb = Make(4, u"tower");
    SetIds(parent, "childidlist", {2});
    SetIds(child, "childidlist", {1});
    SetIds(wearer, "limbidlist", {4});
    SetIds(limb, "childidlist", {3});
    for (GameObject* object : {&parent, &child, &wearer, &limb})
    {
        Register(*object);
    }
    m_pkSystem->ResetDrawList();
    GameObjectManager& objects = GAMEOBJECTMANAGER();
    for (GameObject* root : {&parent, &wearer})
    {
        // The tree is walked without PrepareFrame and Update, so the test sets the pass on the
        // root graphic itself.
        m_pkSystem->GetGraphic(root->id)->SetPassMask(GraphicSystemImpl::RenderMain);
        m_pkSystem->UpdateObjectTree(objects, 0.0f, root, m_pkSystem->GetGraphic(root->id),
                                     m_spCamera, nullptr, false, nullptr);
    }

    std::vector<uint32_t> drawn;
    const GraphicSystemImpl::DrawList& list = m_pkSystem->GetDrawList();
    for (uint16_t i = 0; i < list.count; ++i)
    {
        drawn.push_back(list.records[i].object->id);
    }
    // From 1 the walk reaches 2 and stops when it meets 1 again. From 3 it goes through limb 4,
    // whose child is 3 again, and stops there too. Without a check for objects already visited,
    // neither walk would end.
    EXPECT_EQ(drawn, (std::vector<uint32_t>{1, 2, 3}))
        << "each object once; the limb itself is drawn by its wearer's model";
}

TEST_F(GraphicSystemFrameTest, AnUnsetGraphicIsOnlyCreatedAndAnObjectWithoutGraphicIsNotDrawn)
{
    GameObject& hut = Make(1);
    m_pkSystem->ResetDrawList();
    // The hut was not registered and its graphic is passed as null. The call creates the graphic
    // but adds no record, so the object can be drawn in the next frame at the earliest.
    m_pkSystem->UpdateObjectTree(GAMEOBJECTMANAGER(), 0.0f, &hut, nullptr, m_spCamera, nullptr,
                                 false, nullptr);
    EXPECT_EQ(m_pkSystem->GetDrawList().count, 0);
    EXPECT_NE(m_pkSystem->GetGraphic(1), nullptr) << "created for the next frame";
}

TEST_F(GraphicSystemFrameTest, RenderDrawsTheSkyWithoutDepthWritesAndMarksTheAlphaSteps)
{
    D3D9CallLog* log = D3DPERF_GetMarkerLog();
    ASSERT_NE(log, nullptr);
    // A Render before Initialize must return without drawing; the markers of the alpha step are
    // looked for as its trace.
    m_pkSystem->Render(nullptr, m_spCamera, nullptr);
    EXPECT_EQ(FindCall(log->GetCalls(), "alpha blended"), std::string::npos)
        << "nothing before start-up";

    ASSERT_TRUE(m_pkSystem->Initialize());
    GameObject& hut = Make(1);
    Register(hut);
    m_pkSystem->PrepareFrame();
    m_pkSystem->Update(m_spCamera, 0.0f, nullptr);
    // Cleared after Update, so that the calls examined below come from Render alone.
    log->ClearCalls();
    GraphicSystemImpl::FrameData frame;
    m_pkSystem->Render(nullptr, m_spCamera, &frame);

    const std::vector<std::string>& calls = log->GetCalls();
    const size_t depthOff = FindCall(calls, "SetRenderState(14, 0)");
    // The search starts at the call that switched depth writes off, so it finds the one that
    // switches them back on and not an earlier one. Had they stayed off, the objects drawn after
    // the sky would leave no depth.
    const size_t depthOn = FindCall(calls, "SetRenderState(14, 1)", depthOff);
    const size_t start = FindCall(calls, "\"starting alpha blended objects...\"");
    const size_t end = FindCall(calls, "\"end alpha blended objects.\"");
    ASSERT_NE(depthOff, std::string::npos);
    ASSERT_NE(depthOn, std::string::npos);
    ASSERT_NE(start, std::string::npos);
    ASSERT_NE(end, std::string::npos);
    EXPECT_LT(depthOn, start);
    EXPECT_LT(start, end);
    EXPECT_NE(calls[start].find("4284809060"), std::string::npos) << calls[start];
    EXPECT_NE(calls[end].find("4284809060"), std::string::npos) << calls[end];
    // Starting at end + 1 is sound only because the assertion above has ruled out npos, which
    // would wrap round to 0 and find the first marker again.
    EXPECT_EQ(FindCall(calls, "alpha blended", end + 1), std::string::npos) << "once each";
}

TEST_F(GraphicSystemFrameTest, UpdateListsTheVisibleObjectsAndBoundsTheScene)
{
    ASSERT_TRUE(m_pkSystem->Initialize());
    ASSERT_TRUE(m_pkSystem->GetVisibleSet().Initialize(4, 1000.0f));
    GameObject& hut = Make(1);
    hut.AddVariable<NiPoint3>("translation", NiPoint3(500.0f, 0.0f, 0.0f));
    hut.boundCenter = NiPoint3(500.0f, 0.0f, 0.0f);
    hut.boundRadius = 10.0f;
    // Far beyond the distance of 500, so neither object is dropped or faded for being too far
    // away. The two differ in the sign of x alone, which leaves the view of the camera to decide
    // which is listed.
    hut.hideDistance = 10000.0f;
    GameObject& behind = Make(2);
    behind.AddVariable<NiPoint3>("translation", NiPoint3(-500.0f, 0.0f, 0.0f));
    behind.boundCenter = NiPoint3(-500.0f, 0.0f, 0.0f);
    behind.boundRadius = 10.0f;
    behind.hideDistance = 10000.0f;
    Register(hut);
    Register(behind);

    m_pkSystem->PrepareFrame();
    m_pkSystem->Update(m_spCamera, 12.5f, nullptr);

    const GraphicSystemImpl::DrawList& list = m_pkSystem->GetDrawList();
    ASSERT_EQ(list.count, 1);
    EXPECT_EQ(list.records[0].object, &hut);
    // The drawn objects' depths, kept inside the camera's frustum.
    EXPECT_GE(m_pkSystem->GetNearBound(), 1.0f);
    EXPECT_LE(m_pkSystem->GetNearBound(), 500.0f);
    EXPECT_LE(m_pkSystem->GetFarBound(), 10000.0f);
    EXPECT_FLOAT_EQ(m_pkSystem->GetFrameValues().gameTime, 12.5f);
    EXPECT_FALSE(m_pkSystem->HasGroundHit()) << "a level ray misses the ground";
    EXPECT_EQ(m_pkSystem->GetGroundPosition(), NiPoint3(0.0f, 0.0f, 0.0f));
}

TEST_F(GraphicSystemFrameTest, AnObjectThatDropsItsGraphicFlagIsDrawnOnlyInTheDebugView)
{
    ASSERT_TRUE(m_pkSystem->Initialize());
    ASSERT_TRUE(m_pkSystem->GetVisibleSet().Initialize(4, 1000.0f));
    GameObject& hut = Make(1);
    GameObject& shed = Make(2);
    for (GameObject* object : {&hut, &shed})
    {
        object->AddVariable<NiPoint3>("translation", NiPoint3(500.0f, 0.0f, 0.0f));
        object->boundCenter = NiPoint3(500.0f, 0.0f, 0.0f);
        object->boundRadius = 10.0f;
        object->hideDistance = 10000.0f;
        Register(*object);
    }
    // Cleared only after Register, so the shed goes through registration like the hut and loses
    // its flag later, as the test's name says.
    shed.GetVariable<bool>(GRAPHIC) = false;

    for (const bool debugView : {false, true})
    {
        // The view can only be toggled, so the current state is compared first. The loop then
        // works whatever state the system starts in.
        if (m_pkSystem->GetDebugView() != debugView)
        {
            m_pkSystem->ToggleDebugView();
        }
        m_pkSystem->PrepareFrame();
        m_pkSystem->Update(m_spCamera, 0.0f, nullptr);
        EXPECT_EQ(m_pkSystem->GetDrawList().count, debugView ? 2 : 1) << "debug view " << debugView;
    }
}

TEST_F(GraphicSystemFrameTest, AnUndefinedIndicationNameIsReportedOnceAndCleared)
{
    ASSERT_TRUE(m_pkSystem->Initialize());
    GameObject& hut = Make(1);
    hut.AddVariable<WString>("indicationkeyvisualisation", u"nosuch");
    Register(hut);
    GraphicObject* graphic = m_pkSystem->GetGraphic(1);
    ASSERT_NE(graphic, nullptr);
    // Plants an index left from an earlier indication, so that the -1 expected below proves a
    // reset and not just an untouched default.
    graphic->SetIndicationIndex(4, 3);
    const std::string message =
        "invalid indication detected (INDICATIONKEYVISUALISATION): nosuch, resetting";

    // Drops the messages from start-up and registration, so the count covers UpdateIndications
    // only.
    m_kLog.Clear();
    m_pkSystem->UpdateIndications(&hut, graphic->GetRoot(), graphic);
    EXPECT_EQ(std::count(m_kLog.console.begin(), m_kLog.console.end(), message), 1);
    EXPECT_EQ(hut.GetVariable<WString>(INDICATIONKEYVISUALISATION), u"");
    EXPECT_EQ(graphic->GetIndicationIndex(4), -1);

    // The name is empty after the first call, so the second finds nothing to look up. Were the
    // name kept, the message would come back with each update.
    m_pkSystem->UpdateIndications(&hut, graphic->GetRoot(), graphic);
    EXPECT_EQ(std::count(m_kLog.console.begin(), m_kLog.console.end(), message), 1)
        << "the cleared name is not reported again";
}

TEST_F(GraphicSystemFrameTest, AMissionObjectiveNamedAtCreationShowsItsIndication)
{
    // The records have to be there before Initialize, or the type looked up below might not be
    // found.
    UseFixtureRecords();
    ASSERT_TRUE(m_pkSystem->Initialize());
    IndicationSystem* indications = m_pkSystem->GetIndicationSystem();
    ASSERT_NE(indications, nullptr);
    const int32_t label = indications->FindType(u"objectivelabel");
    ASSERT_GE(label, 0);
    struct Case
    {
        const char* variable;
        const char16_t* type;
        int32_t objective, name;
        bool tagged;
    };
    // Outside a client of the location service no names are shown.
    const Case cases[] = {
        {"indicationmissionobjective", u"objectivelabel", label, -1, true},
        // An unknown type name shows nothing.
        {"indicationmissionobjective", u"nosuch", -1, -1, false},
        {"indicationnamevisualisation", u"objectivelabel", -1, -1, false},
        {nullptr, nullptr, -1, -1, false},
    };
    // Each row gets a new id, because the objects of earlier rows stay registered and the name
    // tags are counted by id.
    uint32_t id = 1;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.variable ? c.variable : "no indication");
        GameObject& hut = Make(id);
        hut.AddVariable<WString>("objectname", u"Hut");
        if (c.variable)
        {
            hut.AddVariable<WString>(c.variable, c.type);
        }
        // The variables are added first because the indices are checked straight after this call:
        // they are taken over when the graphic is created, not in the later UpdateIndications.
        Register(hut);
        GraphicObject* graphic = m_pkSystem->GetGraphic(id);
        ASSERT_NE(graphic, nullptr);
        EXPECT_EQ(graphic->GetIndicationIndex(0), c.objective);
        EXPECT_EQ(graphic->GetIndicationIndex(1), c.name);
        m_pkSystem->UpdateIndications(&hut, graphic->GetRoot(), graphic);
        // The tag appears only after UpdateIndications and only for a graphic with a valid index,
        // so the unknown type and the object without a variable have none.
        EXPECT_EQ(indications->GetNameTags().count(id), c.tagged ? 1u : 0u);
        ++id;
    }
}

TEST_F(GraphicSystemFrameTest, FittingACameraToAnEmptyPassKeepsItsFrustum)
{
    // No record was added for this pass, so there are no depths to fit to. The near and far planes
    // have to stay at the camera's 1 and 10000 instead of taking bounds that no object has set.
    m_pkSystem->SetRenderMode(GraphicSystemImpl::RenderShadow);
    m_pkSystem->FitCameraToScene(*m_spCamera);
    EXPECT_FLOAT_EQ(m_spCamera->GetViewFrustum().m_fNear, 1.0f);
    EXPECT_FLOAT_EQ(m_spCamera->GetViewFrustum().m_fFar, 10000.0f);
}

TEST_F(GraphicSystemFrameTest, UnderWaterTheSunShowsTheUnderwaterColours)
{
    const LightSystem& lights = m_kLights;
    EXPECT_TRUE(m_pkSystem->UpdateUnderwater(5.0f));
    EXPECT_EQ(lights.GetActiveColorSet(), LightSystem::kUnderwaterColors);
    // A second value while already under water must keep the underwater colours and not switch
    // them back. Only the 0 that follows returns false and brings back the object colours.
    EXPECT_TRUE(m_pkSystem->UpdateUnderwater(8.0f));
    EXPECT_EQ(lights.GetActiveColorSet(), LightSystem::kUnderwaterColors);
    EXPECT_FALSE(m_pkSystem->UpdateUnderwater(0.0f));
    EXPECT_EQ(lights.GetActiveColorSet(), LightSystem::kObjectColors);
}
