/*
 * Checks how placed models are grouped into batches by material and render state, when copies are
 * welded into one merged strip, and how the batches draw. The fixture writes three small models to
 * a cast folder, and its load helper turns them into placed objects with rising owner ids. Most
 * tests add such objects to a group, call Refresh to sort them into materials and batches, and
 * then inspect or draw the result; one works on a single state batch to follow its weld from step
 * to step. Objects are held by the fixture, while groups and batches refer to them by pointer.
 */
#include "graphics/batch/BatchGroup.h"
#include "graphics/batch/BatchRenderer.h"

#include "graphics/GraphicSystemFixture.h"

#include "engine/main/geometry/NiTriStrips.h"
#include "engine/main/geometry/NiTriStripsData.h"
#include "engine/main/properties/NiMaterialProperty.h"
#include "engine/main/properties/NiPropertySet.h"
#include "engine/main/render/NiShaderCreator.h"
#include "engine/main/scene/NiBillboardNode.h"
#include "engine/main/scene/NiCamera.h"
#include "engine/renderer/NiDX9TestShader.h"
#include "engine/renderer/shaderdesc/NiShaderAttributeDesc.h"
#include "graphicobjects/CastFolder.h"
#include "graphicobjects/GraphicObjectNIF.h"
#include "support/InstalledGraphicSystem.h"

#include <memory>
#include <sstream>

namespace {

// A strip of v vertices in a row, v - 2 triangles; without positions when the
// data only counts its vertices.
NiRefPtr<NiTriStrips> BatchTestStrip(uint16_t v, bool positions = true)
{
    std::unique_ptr<NiPoint3[]> vertices(new NiPoint3[v]);
    std::unique_ptr<uint16_t[]> list(new uint16_t[v]);
    for (uint16_t i = 0; i < v; ++i)
    {
        // The vertices zigzag between y = 0 and y = 1: vertex 4 is (2, 0) and vertex 5 is (2, 1).
        // The first vertex has x = 0, so in the weld test its world x equals the x of its object.
        vertices[i] = NiPoint3(float(i / 2), float(i % 2), 0.0f);
        list[i] = i;
    }
    std::unique_ptr<uint16_t[]> lengths(new uint16_t[1]{v});
    // One strip uses all v vertices in order. v should be at least 3, since v - 2 is stored as an
    // unsigned 16-bit triangle count.
    NiRefPtr<NiTriStripsData> data =
        new NiTriStripsData(v, positions ? std::move(vertices) : nullptr, nullptr, nullptr, nullptr,
                            0, 0, uint16_t(v - 2), 1, std::move(lengths), std::move(list));
    NiRefPtr<NiTriStrips> strips = new NiTriStrips(data);
    // SetDiffuse looks up this material later and changes it in place.
    strips->AttachProperty(new NiMaterialProperty);
    return strips;
}

class BatchGroupTest : public GraphicSystemFixture
{
protected:
    // The hut is the ordinary model, the sign hides its geometry one level down under a billboard
    // node, and the shell has vertices by count alone. Scan comes last so that it finds all three
    // files.
    BatchGroupTest()
    {
        NiNodePtr hut = new NiNode;
        hut->AttachChild(BatchTestStrip(100));
        m_kCast.WriteModel("houses/hut.nif", hut);
        NiNodePtr sign = new NiNode;
        NiNodePtr board = new NiBillboardNode;
        board->AttachChild(BatchTestStrip(4));
        sign->AttachChild(board);
        m_kCast.WriteModel("houses/sign.nif", sign);
        NiNodePtr shell = new NiNode;
        shell->AttachChild(BatchTestStrip(100, false));
        m_kCast.WriteModel("houses/shell.nif", shell);
        m_kCast.Scan();
    }
    ~BatchGroupTest() override
    {
        // The objects go before the registry is cleared. Left to the member destructors they would
        // go after it, since those run once this body has ended.
        m_kObjects.clear();
        m_kCast.Registry().Clear();
    }

    // A loaded model standing at x, its geometry placed.
    GraphicObject& Load(const WString& name, float x = 0.0f)
    {
        // The vector may move its pointers as it grows, but the object itself stays where it is,
        // so references returned by earlier calls remain valid.
        auto& graphic =
            m_kObjects.emplace_back(std::make_unique<GraphicObjectNIF>(u"houses", name));
        EXPECT_TRUE(graphic->Load(u""));
        // Ids are 1, 2, 3 and so on in load order. The tests on item order depend on a later load
        // having a larger id.
        graphic->SetOwnerId(uint32_t(m_kObjects.size()));
        graphic->SetPassMask(0xFF);
        graphic->GetRoot()->SetTranslate(NiPoint3(x, 0.0f, 0.0f));
        // Update has to follow SetTranslate, as it carries the new position to the geometry's
        // world transform.
        graphic->GetRoot()->Update(0.0f);
        graphic->GetRoot()->RefreshPropertyStates();
        return *graphic;
    }
    static NiGeometry* GeometryOf(GraphicObject& graphic)
    {
        // Expects a node at the root with geometry as its first child, which holds for the hut and
        // the shell but not for the sign, whose first child is a node.
        return NiDynamicCast<NiGeometry>(NiDynamicCast<NiNode>(graphic.GetRoot())->GetAt(0));
    }
    static void SetDiffuse(GraphicObject& graphic, float red)
    {
        // Changes the material of this one object. Two loads of the hut can be given different
        // colours because each carries its own material.
        auto* material = static_cast<NiMaterialProperty*>(
            GeometryOf(graphic)->GetPropertyState()->GetProperty(NiProperty::MATERIAL));
        material->SetDiffuseColor(NiColor(red, 0.0f, 0.0f));
    }

    CastFolder m_kCast;
    std::vector<std::unique_ptr<GraphicObject>> m_kObjects;
};

TEST_F(BatchGroupTest, BillboardsAndObjectsMarkedToStayOutAreNotBatched)
{
    GraphicObject& hut = Load(u"hut");
    EXPECT_TRUE(BatchGroup::IsBatchable(&hut));
    EXPECT_FALSE(BatchGroup::IsBatchable(&Load(u"sign")));
    // The same hut was batchable a moment ago, so this bit alone makes the difference.
    hut.SetStateBits(0x1000000, true);
    EXPECT_FALSE(BatchGroup::IsBatchable(&hut));
    EXPECT_FALSE(BatchGroup::IsBatchable(nullptr));
}

TEST_F(BatchGroupTest, ANewMaterialNeverTakesTheIdOfOneInUse)
{
    BatchGroup group;
    GraphicObject& red = Load(u"hut");
    GraphicObject& green = Load(u"hut");
    SetDiffuse(red, 1.0f);
    SetDiffuse(green, 0.5f);
    ASSERT_TRUE(group.AddObject(&red));
    ASSERT_TRUE(group.AddObject(&green));
    // An object already in the group is refused, so it cannot be listed, and later drawn, twice.
    EXPECT_FALSE(group.AddObject(&green));
    group.Refresh(true, 1, true);
    ASSERT_EQ(group.GetMaterialCount(), 2u);
    // Kept to compare after the removal. An id taken from the number of materials left could
    // collide: with ids 0 and 1 in use, removing the first leaves a count of 1, which is the id of
    // the second.
    const uint32_t greenId = group.GetMaterialOf(GeometryOf(green));

    // The red material goes; a blue one must not join the green batches.
    ASSERT_TRUE(group.RemoveObject(&red));
    GraphicObject& blue = Load(u"hut");
    SetDiffuse(blue, 0.0f);
    ASSERT_TRUE(group.AddObject(&blue));
    group.Refresh(false, 1, true);
    // Two again: the red material left with its last object and the new one took its place, while
    // green kept its id.
    EXPECT_EQ(group.GetMaterialCount(), 2u);
    EXPECT_NE(group.GetMaterialOf(GeometryOf(blue)), greenId);
    EXPECT_EQ(group.GetMaterialOf(GeometryOf(green)), greenId);
}

TEST_F(BatchGroupTest, SixVisibleCopiesWeldIntoOneStripAndFiveDoNot)
{
    // Five and six lie on either side of the smallest number of visible copies that is welded.
    for (const size_t copies : {size_t(5), size_t(6)})
    {
        SCOPED_TRACE(copies);
        BatchGroup group;
        std::vector<GraphicObject*> members;
        for (size_t i = 0; i < copies; ++i)
        {
            members.push_back(&Load(u"hut", float(i) * 100.0f));
            ASSERT_TRUE(group.AddObject(members.back()));
        }
        group.Refresh(true, 1, true);
        // The copies share one material and one state, so the first batch of the first material
        // holds them all.
        const StateBatch& batch = group.GetMaterials().begin()->second.front();
        ASSERT_TRUE(batch.weldable);
        ASSERT_EQ(batch.items.size(), copies);
        // Weldable says that the items could be merged; merged holds the strips really built. Five
        // copies are weldable and still have none.
        if (copies == 5)
        {
            EXPECT_TRUE(batch.merged.empty());
            continue;
        }
        // Six strips of 100 indices need five joins of two indices each, so the merged strip has
        // 600 + 10 = 610.
        ASSERT_EQ(batch.merged.size(), 1u);
        EXPECT_FALSE(batch.dirty);
        const auto* data = NiDynamicCast<NiTriStripsData>(batch.merged[0]->GetModelData());
        ASSERT_TRUE(data);
        // 98 triangles: each join takes two indices.
        EXPECT_EQ(data->GetStripLengths()[0], 6 * 100 + 10);
        // Joins repeat indices and add no vertices, so the count is exactly 6 * 100.
        EXPECT_EQ(data->GetVertexCount(), 600);
        // Copies follow the items, largest object id (the one furthest out)
        // first, each where its object stands.
        EXPECT_FLOAT_EQ(data->GetVertices()[0].x, 500.0f);
        // Vertex 500 starts the sixth copy. That is the object loaded first, with the smallest id,
        // standing at x = 0.
        EXPECT_FLOAT_EQ(data->GetVertices()[500].x, 0.0f);
    }
}

TEST_F(BatchGroupTest, CopiesOfDataWithoutVertexPositionsAreNotWelded)
{
    BatchGroup group;
    // Six copies would be enough to weld, so the absent positions are what prevents it.
    for (int i = 0; i < 6; ++i)
    {
        ASSERT_TRUE(group.AddObject(&Load(u"shell", float(i) * 100.0f)));
    }
    group.Refresh(true, 1, true);
    // The objects still form a material and a batch; they only lack a merged strip.
    ASSERT_FALSE(group.GetMaterials().empty());
    EXPECT_TRUE(group.GetMaterials().begin()->second.front().merged.empty());
}

TEST_F(BatchGroupTest, HidingAnObjectRebuildsTheWeldAndDistanceHidingDoesNot)
{
    // The batch is used without a group, so each RefreshWeld call below is one step that the test
    // controls.
    StateBatch batch;
    for (int i = 0; i < 8; ++i)
    {
        GraphicObject& hut = Load(u"hut", float(i) * 100.0f);
        batch.AddItem({hut.GetOwnerId(), &hut, GeometryOf(hut), 0.0f}, 0, true);
    }
    batch.RefreshWeld(true);
    ASSERT_EQ(batch.merged.size(), 1u);
    ASSERT_FALSE(batch.dirty);
    EXPECT_EQ(batch.visibleCount, 8u);

    // Hiding by distance lowers the visible count from 8 to 7 but keeps the merged strip, so
    // objects passing in and out of range do not force a rebuild.
    m_kObjects[2]->SetStateBits(BatchEntry::kDistanceHidden, true);
    batch.RefreshWeld(true);
    EXPECT_FALSE(batch.dirty);
    EXPECT_EQ(batch.visibleCount, 7u);

    // With this second object hidden, 8 - 2 = 6 copies stay visible, just enough to weld again.
    m_kObjects[3]->SetStateBits(BatchEntry::kHidden, true);
    batch.RefreshWeld(true);
    EXPECT_TRUE(batch.dirty);
    // The rebuild waits for the countdown, then takes the six visible copies.
    for (int frame = 0; frame < StateBatch::kRebuildFrames && batch.dirty; ++frame)
    {
        // The loop is bounded by the countdown length, so a rebuild that does not happen fails the
        // check below instead of hanging the test.
        batch.RefreshWeld(true);
    }
    EXPECT_FALSE(batch.dirty);
    const auto* data = NiDynamicCast<NiTriStripsData>(batch.merged.at(0)->GetModelData());
    // Six copies of 100 vertices: the new strip leaves out the object hidden by distance as well
    // as the one hidden outright.
    EXPECT_EQ(data->GetVertexCount(), 600);

    // Moving a welded object makes the batch dirty again.
    m_kObjects[0]->GetRoot()->SetTranslate(NiPoint3(-50.0f, 0.0f, 0.0f));
    // The move counts once Update has brought it into the world transform, from which the welded
    // vertices were placed.
    m_kObjects[0]->GetRoot()->Update(0.0f);
    batch.RefreshWeld(true);
    EXPECT_TRUE(batch.dirty);
}

TEST_F(BatchGroupTest, MoreThanTenUnweldedItemsDrawNearestFirst)
{
    // Ten items keep their stored order; eleven is the first count that is sorted.
    for (const int count : {10, 11})
    {
        SCOPED_TRACE(count);
        BatchGroup group;
        for (int i = 0; i < count; ++i)
        {
            GraphicObject& hut = Load(u"hut");
            // Distances rise with the ids, so order by id puts the furthest object first, the
            // opposite of nearest first. That makes the two orders easy to tell apart.
            hut.SetCameraDistance(float(i));
            ASSERT_TRUE(group.AddObject(&hut));
        }
        // States only: no welding.
        group.Refresh(true, 1, false);
        NiCamera camera;
        EXPECT_EQ(group.DrawNormal(camera, *m_spRenderer, 1), uint32_t(count));
        // Read after the draw, because drawing is what reorders the items in place.
        const StateBatch& batch = group.GetMaterials().begin()->second.front();
        // Refresh stores items by object id, largest first.
        const float firstDistance = batch.items.front().graphic->GetCameraDistance();
        // With 10 items the front is still the largest id, at distance 9. With 11 the sort has
        // brought the object at distance 0 to the front.
        EXPECT_EQ(firstDistance, count == 11 ? 0.0f : float(count - 1));
    }
}

TEST_F(BatchGroupTest, TheStatisticsLineNamesTheModelAndItsBatches)
{
    BatchRenderer batches;
    for (int i = 0; i < 3; ++i)
    {
        ASSERT_TRUE(batches.AddToBatch(Load(u"hut", float(i) * 100.0f)));
    }
    batches.RefreshGroups();
    std::ostringstream line;
    batches.WriteBatchStatistics(line);
    EXPECT_EQ(line.str(), "\nBatch-Obj 'hut': # of mats = 1, max # of attribs = 1, max # of objs "
                          "batched = 3, # geoms weldable = 636, # grps UNweldable = 0/1\n\n");
    // Removing the last object of a model also removes its group, so no empty group is left.
    for (auto& object : m_kObjects)
    {
        batches.RemoveFromBatch(*object);
    }
    EXPECT_TRUE(batches.GetGroups().empty());
}

} // namespace

namespace {

// Reads the constant as four floats. If it is not registered or not 16 bytes long, the result is
// -1 in each channel, which equals no colour used here, so a comparison fails instead of reading
// wrong memory.
NiColorA BatchTestColourBase()
{
    uint32_t size = 0;
    const void* data = nullptr;
    if (!NiShaderCreator::GetGlobalConstant("ColorBase", size, data) || size != 16 || !data)
    {
        return NiColorA(-1.0f, -1.0f, -1.0f, -1.0f);
    }
    const auto* value = static_cast<const float*>(data);
    return NiColorA(value[0], value[1], value[2], value[3]);
}

// A shader that notes the "ColorBase" each draw of a shape hands it.
class ColourBaseProbeShader : public NiDX9TestShader
{
public:
    uint32_t SetupShaderPrograms(const NiD3DDrawContext& context) override
    {
        // Noted before the base class runs, so the list holds the colour as it stood when the draw
        // reached the shader.
        seen.push_back(BatchTestColourBase());
        return NiDX9TestShader::SetupShaderPrograms(context);
    }

    std::vector<NiColorA> seen;
};

} // namespace

// A batch draws with its first object's base colour (texture set 0) in every
// pass, the shadow and depth passes too, and leaves it behind.
TEST_F(BatchGroupTest, ABatchDrawsWithItsFirstObjectsBaseColour)
{
    // The shaders' loader registers the constant; here the test does.
    const float white[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    ASSERT_TRUE(NiShaderCreator::RegisterGlobalConstant(
        "ColorBase", NiShaderAttributeDesc::ATTRIB_TYPE_COLOR, sizeof(white), white));
    // The base colour is part of the render key: copies batch together only
    // when they share it.
    BatchGroup group;
    // Differs from the registered white and from the red set before each pass, so a leftover of
    // either shows up.
    const NiColorA shared(0.25f, 0.5f, 0.75f, 1.0f);
    GraphicObject& first = Load(u"hut");
    GraphicObject& second = Load(u"hut", 5.0f);
    first.SetTintColor(0, shared);
    second.SetTintColor(0, shared);
    first.SetStateBits(GraphicObject::STATE_SHADOW, true);
    second.SetStateBits(GraphicObject::STATE_SHADOW, true);
    NiRefPtr<ColourBaseProbeShader> probe = new ColourBaseProbeShader;
    ASSERT_TRUE(probe->Initialize(m_spRenderer));
    probe->m_bRecordSteps = false;
    // One probe serves both objects, so its list gathers the colours of the whole batch.
    GeometryOf(first)->SetShader(probe);
    GeometryOf(second)->SetShader(probe);
    ASSERT_TRUE(group.AddObject(&first));
    ASSERT_TRUE(group.AddObject(&second));
    group.Refresh(true, 1, false);
    ASSERT_EQ(group.GetMaterials().begin()->second.front().items.size(), 2u);

    InstalledGraphicSystem graphics;
    for (const uint32_t mode : {GraphicSystemImpl::RenderMain, GraphicSystemImpl::RenderShadow,
                                GraphicSystemImpl::RenderDepth})
    {
        SCOPED_TRACE(mode);
        graphics.SetRenderMode(mode);
        // Whatever drew before left another colour.
        const float red[4] = {1.0f, 0.0f, 0.0f, 1.0f};
        // Set anew for each mode. A pass that does not set the colour itself would hand this red
        // to the shader.
        NiShaderCreator::SetGlobalConstant("ColorBase", sizeof(red), red);
        // Emptied for each mode, or the draws of an earlier mode would hide one that draws
        // nothing.
        probe->seen.clear();
        NiCamera camera;
        ASSERT_TRUE(m_spRenderer->BeginFrame());
        EXPECT_EQ(group.DrawNormal(camera, *m_spRenderer, mode), 2u);
        EXPECT_TRUE(m_spRenderer->EndFrame());
        ASSERT_FALSE(probe->seen.empty()) << "the batch was not drawn through its shader";
        for (const NiColorA& colour : probe->seen)
        {
            EXPECT_EQ(colour, shared);
        }
        // After the draw the constant still holds the batch's colour; the red from before is not
        // restored.
        EXPECT_EQ(BatchTestColourBase(), shared) << "left behind";
    }
    // The constant is global and would outlive this test, so it is taken out again.
    NiShaderCreator::ReleaseGlobalConstant("ColorBase");
}
