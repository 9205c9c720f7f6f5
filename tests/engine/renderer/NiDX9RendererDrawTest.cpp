/*
 * Runs whole frames through the renderer on a recording Direct3D and checks the logged device
 * calls, the steps a test shader notes down and the contents of the vertex buffers. Geometry is
 * queued by precaching and packed when BeginFrame flushes the queue, or packed at the draw itself,
 * and then drawn singly or in a batch. Other tests cover strips, skin partitions, bone matrices,
 * screen items, particles, lines and device loss. The log grows from renderer creation onwards, so
 * tests clear it just before the part they count.
 */
#include "NiDX9RendererMachine.h"
#include "NiDX9TestShader.h"
#include "engine/main/geometry/NiLines.h"
#include "engine/main/geometry/NiLinesData.h"
#include "engine/main/geometry/NiTriShape.h"
#include "engine/main/geometry/NiTriShapeData.h"
#include "engine/main/geometry/NiTriStrips.h"
#include "engine/main/geometry/NiTriStripsData.h"
#include "engine/main/geometry/particles/NiParticles.h"
#include "engine/main/geometry/particles/NiParticlesData.h"
#include "engine/main/geometry/screen/NiScreenPolygon.h"
#include "engine/main/geometry/skin/NiSkinInstance.h"
#include "engine/main/scene/NiNode.h"
#include "engine/main/texture/NiScreenTexture.h"
#include "engine/renderer/NiD3DShader.h"
#include "engine/renderer/NiD3DShaderDeclaration.h"
#include "engine/renderer/NiSkinInstanceRendererData.h"
#include "engine/renderer/dx9/buffers/NiDX9BufferGroup.h"
#include "engine/renderer/dx9/buffers/NiDX9GeometryBufferData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

template <class T> std::unique_ptr<T[]> NiDX9DrawArray(const std::vector<T>& values)
{
    // The geometry data constructors take their arrays as owning pointers, so the values are
    // copied out of the vector.
    auto array = std::make_unique<T[]>(values.size());
    std::copy(values.begin(), values.end(), array.get());
    return array;
}

std::unique_ptr<NiPoint3[]> NiDX9DrawPositions(uint16_t count)
{
    auto positions = std::make_unique<NiPoint3[]>(count);
    for (uint16_t i = 0; i < count; ++i)
    {
        // Points fill a grid two wide: 0 to 3 become (0,0), (1,0), (0,1) and (1,1).
        positions[i] = NiPoint3(float(i % 2), float(i / 2), 0.0f);
    }
    return positions;
}

NiRefPtr<NiTriShape> NiDX9DrawTriangle(uint16_t consistency = NiGeometryData::STATIC)
{
    auto* data = new NiTriShapeData(3, NiDX9DrawPositions(3), nullptr, nullptr, nullptr, 0, 0, 1,
                                    NiDX9DrawArray<uint16_t>({0, 1, 2}));
    // The consistency decides how the renderer packs the data: static shapes can be precached into
    // the default group, while volatile ones go to the dynamic group at the draw.
    data->SetConsistency(consistency);
    return new NiTriShape(data);
}

// Strips of the given lengths over the first four vertices; the triangle count
// is what the lengths leave after two indices per strip.
NiRefPtr<NiTriStrips> NiDX9DrawStrips(const std::vector<uint16_t>& lengths)
{
    std::vector<uint16_t> list;
    for (const uint16_t length : lengths)
    {
        for (uint16_t i = 0; i < length; ++i)
        {
            // Wrapping at 4 keeps each index within the four vertices, however long the strip is.
            list.push_back(uint16_t(i % 4));
        }
    }
    // Lengths {5, 3} give 8 - 4 = 4 triangles. A strip shorter than two lowers the sum: {1, 4}
    // gives 5 - 4 = 1, although its second strip alone has two. The sum of the lengths must be at
    // least twice the number of strips, or the count wraps around.
    const auto triangles = uint16_t(list.size() - 2 * lengths.size());
    auto* data = new NiTriStripsData(4, NiDX9DrawPositions(4), nullptr, nullptr, nullptr, 0, 0,
                                     triangles, uint16_t(lengths.size()), NiDX9DrawArray(lengths),
                                     NiDX9DrawArray(list));
    return new NiTriStrips(data);
}

class NiDX9RendererDrawTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_spRenderer = m_kMachine.Create();
        ASSERT_NE(m_spRenderer, nullptr) << NiDX9Renderer::GetLastError();
        // The test shader has to know the renderer before any shape can be drawn with it.
        m_spShader->Initialize(m_spRenderer);
    }

    std::vector<std::string> Calls(const std::string& prefix) const
    {
        std::vector<std::string> calls;
        for (const std::string& call : m_kMachine.m_pkD3D->GetLog().GetCalls())
        {
            // Matches at the start of the entry, so "Lock(" does not also pick up "Unlock(" calls.
            // The entries keep their logged order, which lets tests compare whole sequences.
            if (call.rfind(prefix, 0) == 0)
            {
                calls.push_back(call);
            }
        }
        return calls;
    }
    void ClearCalls() { m_kMachine.m_pkD3D->GetLog().ClearCalls(); }

    // Draws one shape in a frame of its own. A failed BeginFrame ends this helper but not the
    // calling test, whose later checks still run.
    void Draw(NiGeometry* geometry)
    {
        ASSERT_TRUE(m_spRenderer->BeginFrame());
        m_spRenderer->RenderShape(geometry);
        m_spRenderer->EndFrame();
    }

    // Members are destroyed in reverse order, so the shader and the renderer go before the machine
    // that holds the recording Direct3D object.
    NiDX9RendererMachine m_kMachine;
    NiDX9RendererPtr m_spRenderer;
    NiDX9TestShaderPtr m_spShader = new NiDX9TestShader;
};

// Strip lengths with the exact draw calls they must produce, in order.
struct NiDX9StripCase
{
    const char* name;
    std::vector<uint16_t> lengths;
    std::vector<std::string> draws;
};

TEST_F(NiDX9RendererDrawTest, StripsDrawOneCallEachAndSkipStripsWithoutTriangles)
{
    // The last two arguments are the first index and the triangle count. For {5, 3} the first
    // strip starts at 0 with 3 triangles, and the second starts at 5 with 1. Type 5 is Direct3D's
    // triangle strip.
    const NiDX9StripCase cases[] = {
        {"5 and 3",
         {5, 3},
         {"DrawIndexedPrimitive(5, 0, 0, 4, 0, 3)", "DrawIndexedPrimitive(5, 0, 0, 4, 5, 1)"}},
        // The short strip's indices still lie before the next one's.
        {"2 then 3", {2, 3}, {"DrawIndexedPrimitive(5, 0, 0, 4, 2, 1)"}},
        {"1 then 4", {1, 4}, {"DrawIndexedPrimitive(5, 0, 0, 4, 1, 2)"}},
    };
    for (const NiDX9StripCase& test : cases)
    {
        // Each case builds new geometry, so no packed buffers carry over from the case before.
        NiRefPtr<NiTriStrips> strips = NiDX9DrawStrips(test.lengths);
        strips->SetShader(m_spShader);
        ClearCalls();
        Draw(strips);
        EXPECT_EQ(Calls("DrawIndexedPrimitive"), test.draws) << test.name;
    }
}

TEST_F(NiDX9RendererDrawTest, PartitionStripsNeverDrawPastTheirIndices)
{
    // Hardware-skinned partition data from a file claims more strip indices
    // than its list holds.
    NiRefPtr<NiNode> bone = new NiNode;
    std::vector<NiSkinData::BoneData> bones(1);
    // One bone holds all three vertices with full weight, so the shape ends up in a single
    // partition.
    bones[0].m_kWeights = {{0, 1.0f}, {1, 1.0f}, {2, 1.0f}};
    NiRefPtr<NiSkinInstance> skin =
        new NiSkinInstance(new NiSkinData(NiXform(), std::move(bones)), bone, {bone.Get()});
    NiRefPtr<NiSkinPartition> partitions = new NiSkinPartition;
    skin->SetSkinPartition(partitions);
    NiRefPtr<NiTriShape> shape = NiDX9DrawTriangle();
    shape->SetSkinInstance(skin);
    shape->SetShader(m_spShader);
    // A valid partition is built first, and its strip fields are then overwritten with lengths
    // that do not fit the list.
    ASSERT_TRUE(partitions->MakePartitions(*static_cast<NiTriBasedGeomData*>(shape->GetModelData()),
                                           *skin->GetSkinData(), 4, 4, false));
    NiSkinPartition::PartitionRecord& partition = partitions->GetPartition(0);
    // The lengths claim 3 + 4 = 7 indices, but the list has 5. The first strip fits and draws one
    // triangle; the second would start at index 3 and need four where two are left, so it is
    // skipped whole.
    partition.m_pusTriList = {0, 1, 2, 1, 2};
    partition.m_pusStripLengths = {3, 4};
    partition.m_usStrips = 2;
    partition.m_usTriangles = 3;

    ClearCalls();
    Draw(shape);
    EXPECT_EQ(Calls("DrawIndexedPrimitive"),
              std::vector<std::string>{"DrawIndexedPrimitive(5, 0, 0, 3, 0, 1)"});
    // The partition's bone sets blend matrix 0.
    EXPECT_EQ(Calls("SetTransform(256,").size(), 1u);
}

TEST_F(NiDX9RendererDrawTest, ShapesDrawOnlyInsideAFrame)
{
    NiRefPtr<NiTriShape> shape = NiDX9DrawTriangle();
    shape->SetShader(m_spShader);
    // Outside a frame the call returns before the shader runs its first step, so a stray draw
    // leaves no shader or device state behind.
    m_spRenderer->RenderShape(shape);
    EXPECT_TRUE(m_spShader->m_kSteps.empty());
    EXPECT_TRUE(Calls("DrawIndexedPrimitive").empty());

    Draw(shape);
    // Type 4 is Direct3D's triangle list: three vertices, starting at index 0, one triangle.
    EXPECT_EQ(Calls("DrawIndexedPrimitive"),
              std::vector<std::string>{"DrawIndexedPrimitive(4, 0, 0, 3, 0, 1)"});
    m_spShader->m_kSteps.clear();
    // EndFrame closes the frame again, so having drawn the shape once makes no difference.
    m_spRenderer->RenderShape(shape);
    EXPECT_TRUE(m_spShader->m_kSteps.empty()) << "after EndFrame";
}

TEST_F(NiDX9RendererDrawTest, EveryPassRunsTheShaderStepsInOrder)
{
    NiDX9TestShaderPtr twoPasses = new NiDX9TestShader(2);
    twoPasses->Initialize(m_spRenderer);
    NiRefPtr<NiTriShape> shape = NiDX9DrawTriangle(NiGeometryData::MUTABLE);
    shape->SetShader(twoPasses);
    // Marking the positions as changed gives the draw something to clear, which the flag checks
    // below rely on.
    shape->GetModelData()->MarkAsChanged(0x0001);
    Draw(shape);
    const std::vector<std::string> pass = {"pass", "transform", "prepare", "programs", "post"};
    // Pre-processing and the geometry update run once per draw, the five pass steps once per pass,
    // and the end step once: 2 + 5 + 5 + 1 = 13 steps.
    std::vector<std::string> expected = {"pre", "update"};
    expected.insert(expected.end(), pass.begin(), pass.end());
    expected.insert(expected.end(), pass.begin(), pass.end());
    expected.push_back("end");
    EXPECT_EQ(twoPasses->m_kSteps, expected);
    EXPECT_EQ(Calls("DrawIndexedPrimitive").size(), 2u);
    // Drawn: the change flags are cleared, the consistency stays.
    EXPECT_EQ(shape->GetModelData()->GetDirtyFlags(), NiGeometryData::MUTABLE);

    // A refusing pre-process ends the draw before anything else.
    twoPasses->m_kSteps.clear();
    // A result other than 0 makes the shader refuse the draw.
    twoPasses->m_uiPreProcessResult = 1;
    shape->GetModelData()->MarkAsChanged(0x0001);
    ClearCalls();
    Draw(shape);
    EXPECT_EQ(twoPasses->m_kSteps, std::vector<std::string>{"pre"});
    EXPECT_TRUE(Calls("DrawIndexedPrimitive").empty());
    // The change mark survives a refused draw. If it were cleared here, the next accepted draw
    // would use old vertex data.
    EXPECT_EQ(shape->GetModelData()->GetDirtyFlags(), NiGeometryData::MUTABLE | 0x0001);
}

TEST_F(NiDX9RendererDrawTest, GeometryWithoutARendererShaderUsesTheDefaultShader)
{
    NiRefPtr<NiTriShape> shape = NiDX9DrawTriangle();
    // This shader is of the plain base class, which cannot draw through the renderer, so the shape
    // falls back to the default shader.
    shape->SetShader(new NiShader("fromfile", 0));
    Draw(shape);
    EXPECT_EQ(Calls("DrawIndexedPrimitive").size(), 1u) << "the renderer's own default shader";

    ClearCalls();
    // With the test shader as default, its recorded steps prove which shader the fallback chose.
    m_spRenderer->SetDefaultShader(m_spShader);
    Draw(shape);
    EXPECT_EQ(Calls("DrawIndexedPrimitive").size(), 1u);
    EXPECT_FALSE(m_spShader->m_kSteps.empty());
}

TEST_F(NiDX9RendererDrawTest, VolatileShapesAreNeverPrecachedAndDrawFromTheDynamicGroup)
{
    NiRefPtr<NiTriShape> shape = NiDX9DrawTriangle(NiGeometryData::VOLATILE);
    shape->SetShader(m_spShader);
    // The call reports success although nothing is queued, so a true result does not mean that
    // buffer data exists.
    EXPECT_TRUE(m_spRenderer->PrecacheGeometry(shape));
    EXPECT_EQ(shape->GetModelData()->GetRendererData(), nullptr);
    ClearCalls();
    ASSERT_TRUE(m_spRenderer->BeginFrame());
    // The flush in BeginFrame has nothing to pack for this shape; its vertices are written at the
    // draw itself.
    EXPECT_TRUE(Calls("Lock(vertexbuffer").empty());
    m_spRenderer->RenderShape(shape);
    m_spRenderer->EndFrame();
    auto* buffers = static_cast<NiDX9GeometryBufferData*>(shape->GetModelData()->GetRendererData());
    ASSERT_NE(buffers, nullptr);
    EXPECT_EQ(buffers->GetBufferGroup(), m_spRenderer->GetDynamicBufferGroup());
    EXPECT_EQ(Calls("DrawIndexedPrimitive").size(), 1u);

    // Lines are not precached at all.
    EXPECT_FALSE(m_spRenderer->PrecacheGeometry(nullptr));
}

TEST_F(NiDX9RendererDrawTest, APrecacheFlushLocksEachSharedBufferOnce)
{
    std::vector<NiRefPtr<NiGeometry>> shapes;
    for (int i = 0; i < 5; ++i)
    {
        shapes.push_back(NiDX9DrawTriangle());
        shapes.push_back(NiDX9DrawStrips({5, 3}));
    }
    for (NiGeometry* shape : shapes)
    {
        shape->SetShader(m_spShader);
        // This queues the shape without filling a vertex buffer; the flush in BeginFrame below
        // does that.
        ASSERT_TRUE(m_spRenderer->PrecacheGeometry(shape));
    }
    ClearCalls();
    ASSERT_TRUE(m_spRenderer->BeginFrame());
    // Shapes and strips share one vertex layout, so one buffer holds them all.
    EXPECT_EQ(Calls("Lock(vertexbuffer").size(), 1u);
    EXPECT_EQ(Calls("Unlock(vertexbuffer").size(), 1u);
    const auto* first =
        static_cast<NiDX9GeometryBufferData*>(shapes[0]->GetModelData()->GetRendererData());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetBufferGroup(), m_spRenderer->GetDefaultBufferGroup());
    EXPECT_NE(first->GetIndexBuffer(), nullptr);

    // Packed static geometry draws without packing again.
    ClearCalls();
    for (NiGeometry* shape : shapes)
    {
        m_spRenderer->RenderShape(shape);
    }
    m_spRenderer->EndFrame();
    EXPECT_TRUE(Calls("Lock(").empty());
    // Five triangles take one call each and five strip shapes two each: 5 + 10 = 15.
    EXPECT_EQ(Calls("DrawIndexedPrimitive").size(), 15u);

    // Purged data leaves the queue: the next flush packs nothing.
    NiRefPtr<NiTriShape> purged = NiDX9DrawTriangle();
    purged->SetShader(m_spShader);
    ASSERT_TRUE(m_spRenderer->PrecacheGeometry(purged));
    // Purging between queueing and flushing must also remove the queue entry, or the flush would
    // work on data that has lost its buffers.
    m_spRenderer->PurgeGeometryData(purged->GetModelData());
    EXPECT_EQ(purged->GetModelData()->GetRendererData(), nullptr);
    ClearCalls();
    ASSERT_TRUE(m_spRenderer->BeginFrame());
    EXPECT_TRUE(Calls("Lock(").empty());
    m_spRenderer->EndFrame();
}

TEST_F(NiDX9RendererDrawTest, ABatchDrawsItsShapesInOnePassLoop)
{
    NiRefPtr<NiTriShape> first = NiDX9DrawTriangle();
    NiRefPtr<NiTriStrips> second = NiDX9DrawStrips({4});
    // The second shape has no shader of its own. The batch runs all its shapes through one shader,
    // so both are prepared by this one.
    first->SetShader(m_spShader);
    ASSERT_TRUE(m_spRenderer->BeginFrame());
    m_spRenderer->BeginBatch(nullptr, nullptr);
    m_spRenderer->BatchShape(first);
    m_spRenderer->BatchShape(second);
    m_spRenderer->EndBatch();
    EXPECT_FALSE(m_spRenderer->IsBatching());
    // Pre-processing happens once for the batch, while preparing happens once for each shape.
    EXPECT_EQ(std::count(m_spShader->m_kSteps.begin(), m_spShader->m_kSteps.end(), "pre"), 1);
    EXPECT_EQ(std::count(m_spShader->m_kSteps.begin(), m_spShader->m_kSteps.end(), "prepare"), 2);
    // Both shapes share one vertex buffer: the strip follows the triangle's 3 vertices, hence its
    // base vertex of 3. Its 4 indices give 2 triangles.
    EXPECT_EQ(Calls("DrawIndexedPrimitive"),
              (std::vector<std::string>{"DrawIndexedPrimitive(4, 0, 0, 3, 0, 1)",
                                        "DrawIndexedPrimitive(5, 3, 0, 4, 0, 2)"}));

    // A batch whose shader refuses draws nothing and starts empty next time.
    m_spShader->m_uiPreProcessResult = 1;
    ClearCalls();
    m_spRenderer->BeginBatch(nullptr, nullptr);
    m_spRenderer->BatchShape(first);
    m_spRenderer->EndBatch();
    EXPECT_TRUE(Calls("DrawIndexedPrimitive").empty());
    // The shader accepts again, so a shape left over from the refused batch would show up as a
    // draw in the empty batch that follows.
    m_spShader->m_uiPreProcessResult = 0;
    m_spRenderer->BeginBatch(nullptr, nullptr);
    m_spRenderer->EndBatch();
    EXPECT_TRUE(Calls("DrawIndexedPrimitive").empty()) << "the refused nodes were freed";
    m_spRenderer->EndFrame();
}

TEST_F(NiDX9RendererDrawTest, EveryPassOfABatchBindsEachShapesOwnStreams)
{
    NiRefPtr<NiD3DShader> shader = new NiD3DShader("twopass", 0);
    shader->AppendPass(NiD3DRenderPass::Create());
    shader->AppendPass(NiD3DRenderPass::Create());
    ASSERT_TRUE(shader->Initialize(m_spRenderer));
    // Different layouts: the shapes lie in different vertex buffers.
    NiRefPtr<NiTriShape> first = NiDX9DrawTriangle();
    // The second array makes each vertex of this shape larger, so the two shapes cannot share a
    // vertex buffer.
    NiRefPtr<NiTriShape> second =
        new NiTriShape(new NiTriShapeData(3, NiDX9DrawPositions(3), NiDX9DrawPositions(3), nullptr,
                                          nullptr, 0, 0, 1, NiDX9DrawArray<uint16_t>({0, 1, 2})));
    first->SetShader(shader);
    second->SetShader(shader);
    ASSERT_TRUE(m_spRenderer->BeginFrame());
    // Cleared after BeginFrame, so that the frame's own start-up calls do not mix with those of
    // the batch.
    ClearCalls();
    m_spRenderer->BeginBatch(nullptr, nullptr);
    m_spRenderer->BatchShape(first);
    m_spRenderer->BatchShape(second);
    m_spRenderer->EndBatch();
    m_spRenderer->EndFrame();

    std::vector<std::string> binds;
    for (const std::string& call : m_kMachine.m_pkD3D->GetLog().GetCalls())
    {
        // Keeps the binds of stream 0 and the draws, which is enough to see which vertices each
        // draw reads.
        if (call.rfind("SetStreamSource(0", 0) == 0 || call.rfind("DrawIndexed", 0) == 0)
        {
            binds.push_back(call);
        }
    }
    // Bind, draw, bind, draw in each pass: the second pass does not draw
    // the first shape from the second shape's streams.
    ASSERT_EQ(binds.size(), 8u);
    for (size_t i = 0; i < binds.size(); i += 2)
    {
        EXPECT_EQ(binds[i].rfind("SetStreamSource", 0), 0u) << i;
        EXPECT_EQ(binds[i + 1].rfind("DrawIndexed", 0), 0u) << i;
    }
    // Entries 0 and 2 are the binds of the two shapes in the first pass, and 4 and 6 those in the
    // second. Comparing the whole logged call covers buffer, offset and stride together.
    EXPECT_NE(binds[0], binds[2]);
    EXPECT_EQ(binds[4], binds[0]);
    EXPECT_EQ(binds[6], binds[2]);
}

TEST_F(NiDX9RendererDrawTest, APrecachedShapeOfATwoStreamDeclarationGetsBothStreams)
{
    // The declaration keeps positions in stream 0 and normals in stream 1, so the shape needs two
    // vertex buffer records.
    NiD3DShaderDeclarationPtr declaration = NiD3DShaderDeclaration::Create(m_spRenderer, 1, 2);
    ASSERT_NE(declaration, nullptr);
    ASSERT_TRUE(declaration->SetEntry(0, NiD3DShaderDeclaration::SHADERPARAM_NI_POSITION,
                                      D3DDECLTYPE_FLOAT3, 0));
    ASSERT_TRUE(declaration->SetEntry(0, NiD3DShaderDeclaration::SHADERPARAM_NI_NORMAL,
                                      D3DDECLTYPE_FLOAT3, 1));
    NiRefPtr<NiD3DShader> shader = new NiD3DShader("declared", 0);
    shader->SetShaderDecl(declaration);
    shader->AppendPass(NiD3DRenderPass::Create());
    ASSERT_TRUE(shader->Initialize(m_spRenderer));
    NiRefPtr<NiTriShape> shape =
        new NiTriShape(new NiTriShapeData(3, NiDX9DrawPositions(3), NiDX9DrawPositions(3), nullptr,
                                          nullptr, 0, 0, 1, NiDX9DrawArray<uint16_t>({0, 1, 2})));
    shape->GetModelData()->SetConsistency(NiGeometryData::STATIC);
    shape->SetShader(shader);

    ASSERT_TRUE(m_spRenderer->PrecacheGeometry(shape));
    // An empty frame is enough to pack the shape, because BeginFrame flushes the precache queue.
    ASSERT_TRUE(m_spRenderer->BeginFrame());
    m_spRenderer->EndFrame();
    const auto* buffers =
        static_cast<NiDX9GeometryBufferData*>(shape->GetModelData()->GetRendererData());
    ASSERT_NE(buffers, nullptr);
    ASSERT_EQ(buffers->GetStreamCount(), 2u);
    // All declared streams must be filled before the shape counts as packed; a missing one would
    // leave the normals without a source.
    EXPECT_TRUE(buffers->AllStreamsPresent());
    // Stream 1 holds just the normal, three floats of 4 bytes.
    EXPECT_EQ(buffers->GetStride(1), 12u);
    EXPECT_NE(buffers->GetIndexBuffer(), nullptr);

    // Drawn from the precached streams without packing again.
    ClearCalls();
    Draw(shape);
    EXPECT_TRUE(Calls("Lock(vertexbuffer").empty());
    EXPECT_EQ(Calls("DrawIndexedPrimitive").size(), 1u);
}

TEST_F(NiDX9RendererDrawTest, ScreenItemsDrawInScreenSpaceAndGiveTheCameraBack)
{
    NiRefPtr<NiScreenTexture> screen = new NiScreenTexture;
    NiScreenTexture::ScreenRect rect;
    rect.m_usPixWidth = 16;
    rect.m_usPixHeight = 8;
    // The same rectangle is added twice, giving two quads with 8 vertices and 4 triangles in one
    // draw.
    screen->AddScreenRect(rect);
    screen->AddScreenRect(rect);
    std::vector<NiPoint3> corners = {{0.25f, 0.25f, 0.1f},
                                     {0.75f, 0.25f, 0.1f},
                                     {0.75f, 0.75f, 0.1f},
                                     {0.5f, 0.9f, 0.1f},
                                     {0.25f, 0.75f, 0.1f}};
    NiRefPtr<NiScreenPolygon> polygon = new NiScreenPolygon(5, corners.data(), nullptr, nullptr);

    // Like shapes, screen items are ignored outside a frame.
    m_spRenderer->RenderScreenTexture(screen);
    m_spRenderer->DrawScreenPolygon(polygon);
    EXPECT_TRUE(Calls("DrawIndexedPrimitive").empty()) << "outside a frame";

    ASSERT_TRUE(m_spRenderer->BeginFrame());
    ASSERT_TRUE(m_spRenderer->SetCameraData(
        NiPoint3(0.0f, 0.0f, -5.0f), NiPoint3(0.0f, 0.0f, 1.0f), NiPoint3(0.0f, 1.0f, 0.0f),
        NiPoint3(1.0f, 0.0f, 0.0f), NiViewFrustum(-1.0f, 1.0f, 1.0f, -1.0f, 1.0f, 10.0f, false),
        NiFloatRect(0.0f, 1.0f, 1.0f, 0.0f)));
    std::vector<std::string> camera = Calls("SetTransform(");
    // The log also holds transforms set before the camera. The last two are the camera's view and
    // projection, kept for comparison with the state after the screen items.
    camera.erase(camera.begin(), camera.end() - 2);
    ClearCalls();
    m_spRenderer->RenderScreenTexture(screen);
    m_spRenderer->DrawScreenPolygon(polygon);
    m_spRenderer->EndFrame();

    // Two quads of four vertices, then a fan of three triangles.
    const std::vector<std::string> draws = Calls("DrawIndexedPrimitive");
    ASSERT_EQ(draws.size(), 2u);
    // The text matched covers vertex count, first index and triangle count, leaving the base
    // vertex open because it depends on what was packed before.
    EXPECT_NE(draws[0].find(", 8, 0, 4)"), std::string::npos) << draws[0];
    // Five corners fanned from one of them give 5 - 2 = 3 triangles.
    EXPECT_NE(draws[1].find(", 5, 0, 3)"), std::string::npos) << draws[1];
    // The camera's view and projection are the last ones set.
    const std::vector<std::string> transforms = Calls("SetTransform(");
    ASSERT_GE(transforms.size(), 2u);
    // Without this restoring step, geometry drawn later in the frame would be projected as if it
    // lay in screen space.
    EXPECT_EQ(transforms[transforms.size() - 2], camera[0]);
    EXPECT_EQ(transforms.back(), camera[1]);
    EXPECT_NE(std::find(transforms.begin(), transforms.end(),
                        "SetTransform(2, {1 0 0 0 0 1 0 0 0 0 1 0 0 0 0 1})"),
              transforms.end())
        << "the screen view is the identity";
}

// A bone scale and whether normals must be renormalised for it.
struct NiDX9BoneScaleCase
{
    float scale;
    bool renormalize;
};

TEST_F(NiDX9RendererDrawTest, BoneScalesFarFromOneSwitchRenormalisationOn)
{
    // Scales 2% away from one switch renormalisation on in both directions, while 0.5% does not,
    // so small rounding errors in a scale cost nothing.
    for (const NiDX9BoneScaleCase test :
         {NiDX9BoneScaleCase{1.02f, true}, {1.005f, false}, {0.98f, true}, {1.0f, false}})
    {
        NiRefPtr<NiNode> root = new NiNode;
        NiRefPtr<NiNode> bone = new NiNode;
        bone->SetScale(test.scale);
        bone->SetTranslate(NiPoint3(1.0f, 2.0f, 3.0f));
        // Update carries the local scale and translation into the world transform, which the bone
        // matrices are computed from.
        bone->Update(0.0f);
        std::vector<NiSkinData::BoneData> bones(1);
        NiRefPtr<NiSkinInstance> skin =
            new NiSkinInstance(new NiSkinData(NiXform(), std::move(bones)), root, {bone.Get()});
        // An earlier case may have switched this on, so it is reset to show the effect of this
        // scale alone.
        m_spRenderer->GetStateCache()->SetInternalNormalizeNormals(false);
        const NiSkinInstanceRendererData* matrices = m_spRenderer->CalculateBoneMatrices(
            *skin, NiXform(), false, NiSkinInstanceRendererData::MATRIX_4X4, false);
        ASSERT_NE(matrices, nullptr);
        EXPECT_EQ(m_spRenderer->GetStateCache()->GetInternalNormalizeNormals(), test.renormalize)
            << test.scale;
        // Plain layout: scaled rotation rows, the translation in the last row.
        const float* m = matrices->GetMatrix(0);
        EXPECT_FLOAT_EQ(m[0], test.scale);
        EXPECT_FLOAT_EQ(m[12], 1.0f);
        EXPECT_FLOAT_EQ(m[14], 3.0f);
        EXPECT_FLOAT_EQ(m[15], 1.0f);
    }
}

TEST_F(NiDX9RendererDrawTest, BoneMatricesAreComputedOncePerFrameInTheAskedLayout)
{
    NiRefPtr<NiNode> root = new NiNode;
    NiRefPtr<NiNode> bone = new NiNode;
    bone->SetTranslate(NiPoint3(1.0f, 2.0f, 3.0f));
    bone->Update(0.0f);
    std::vector<NiSkinData::BoneData> bones(1);
    NiRefPtr<NiSkinInstance> skin =
        new NiSkinInstance(new NiSkinData(NiXform(), std::move(bones)), root, {bone.Get()});
    NiXform world;
    world.m_Translate = NiPoint3(10.0f, 0.0f, 0.0f);

    const NiSkinInstanceRendererData* matrices = m_spRenderer->CalculateBoneMatrices(
        *skin, world, true, NiSkinInstanceRendererData::MATRIX_4X3, false);
    ASSERT_NE(matrices, nullptr);
    // Rows of rotation followed by one translation component each.
    EXPECT_FLOAT_EQ(matrices->GetMatrix(0)[3], 11.0f);
    EXPECT_FLOAT_EQ(matrices->GetMatrix(0)[7], 2.0f);
    EXPECT_FLOAT_EQ(matrices->GetMatrix(0)[11], 3.0f);

    // The same frame keeps the matrices; the next frame computes again.
    bone->SetTranslate(NiPoint3(5.0f, 2.0f, 3.0f));
    bone->Update(0.0f);
    m_spRenderer->CalculateBoneMatrices(*skin, world, true, NiSkinInstanceRendererData::MATRIX_4X3,
                                        false);
    // The bone has moved, but the old value stays because the matrices were already computed for
    // this frame. Moving a bone after its first use in a frame has no effect until the next one.
    EXPECT_FLOAT_EQ(matrices->GetMatrix(0)[3], 11.0f);
    // DisplayFrame is what starts a new frame for this purpose; no BeginFrame or EndFrame is
    // needed. The result is then 10 + 5 = 15.
    m_spRenderer->DisplayFrame();
    m_spRenderer->CalculateBoneMatrices(*skin, world, true, NiSkinInstanceRendererData::MATRIX_4X3,
                                        false);
    EXPECT_FLOAT_EQ(matrices->GetMatrix(0)[3], 15.0f);

    // A separate world keeps the skin-to-world transform out of the bones.
    matrices = m_spRenderer->CalculateBoneMatrices(*skin, world, true,
                                                   NiSkinInstanceRendererData::MATRIX_4X4, true);
    // No new frame has begun, yet the matrices changed: asking for another layout also makes them
    // be computed again. The world's 10 now lies in its own matrix, and the bone keeps just its 5.
    ASSERT_NE(matrices->GetWorldMatrix(), nullptr);
    EXPECT_FLOAT_EQ(matrices->GetWorldMatrix()->m[3][0], 10.0f);
    EXPECT_FLOAT_EQ(matrices->GetMatrix(0)[3], 5.0f);
    EXPECT_FLOAT_EQ(matrices->GetMatrix(0)[15], 1.0f);

    m_spRenderer->PurgeSkinInstance(skin);
    EXPECT_EQ(skin->GetRendererData(), nullptr);
}

TEST_F(NiDX9RendererDrawTest, RegisteredShadersHearOfDeviceLossAndLeaveWithTheRenderer)
{
    // The renderer keeps what it registered.
    auto* kept = new NiDX9TestShader;
    // No reference is held here, so this shader lives through the renderer's registration alone
    // until it is unregistered below.
    m_spRenderer->RegisterShader(kept);
    m_spRenderer->RegisterShader(m_spShader);
    // Registering twice must not notify twice: the steps below show a single loss and a single
    // reset.
    m_spRenderer->RegisterShader(m_spShader);

    D3D9CallLog& log = m_kMachine.m_pkD3D->GetLog();
    // The device reports that it can be reset, so BeginFrame resets it, telling the shaders before
    // and after, and still starts the frame.
    log.FailCall("TestCooperativeLevel", D3DERR_DEVICENOTRESET, 1);
    ASSERT_TRUE(m_spRenderer->BeginFrame());
    m_spRenderer->EndFrame();
    EXPECT_EQ(m_spShader->m_kSteps, (std::vector<std::string>{"lost", "reset"}));
    EXPECT_EQ(kept->m_kSteps, (std::vector<std::string>{"lost", "reset"}));

    // This may destroy the shader, so the pointer is not used afterwards.
    m_spRenderer->UnregisterShader(kept);
    m_spRenderer = nullptr;
    // The fixture keeps this shader alive beyond the renderer, so its pointer back has to be
    // cleared, or it would point at a destroyed object.
    EXPECT_EQ(m_spShader->GetD3DRenderer(), nullptr);
}

} // namespace

namespace {

// The floats of a vertex of the buffer data's stream 0.
std::vector<float> NiDX9DrawVertexFloats(const NiDX9GeometryBufferData& buffers, uint32_t vertex,
                                         uint32_t floats)
{
    const NiDX9GeometryBufferData::VertexBufferRecord* record = buffers.GetStreamBuffer(0);
    void* bytes = nullptr;
    // Several shapes may share one buffer, so the record's own offset comes first. With a stride
    // of 36 bytes, vertex 6 starts 216 bytes after it.
    const uint32_t offset = record->m_uiOffset + vertex * buffers.GetStride(0);
    if (FAILED(record->GetVertexBuffer()->Lock(offset, floats * 4, &bytes, D3DLOCK_READONLY)))
    {
        // An empty result marks a failed lock, which is why callers check the size before reading
        // single values.
        return {};
    }
    std::vector<float> values(floats);
    std::memcpy(values.data(), bytes, floats * 4);
    record->GetVertexBuffer()->Unlock();
    return values;
}

TEST_F(NiDX9RendererDrawTest, ParticlesBecomeCameraFacingQuadsOfTheDefaultShader)
{
    auto centres = std::make_unique<NiPoint3[]>(2);
    centres[1] = NiPoint3(10.0f, 0.0f, 0.0f);
    auto colours = std::make_unique<NiColorA[]>(2);
    colours[0] = NiColorA(1.0f, 0.5f, 0.0f, 1.0f);
    auto radii = std::make_unique<float[]>(2);
    radii[0] = radii[1] = 2.0f;
    auto sizes = std::make_unique<float[]>(2);
    // Radius 2 times size 0.5 gives a half-width of 1, which keeps the expected corners at whole
    // numbers.
    sizes[0] = sizes[1] = 0.5f;
    NiRefPtr<NiParticles> particles =
        new NiParticles(new NiParticlesData(2, std::move(centres), nullptr, std::move(colours),
                                            std::move(radii), std::move(sizes), nullptr));
    ClearCalls();
    ASSERT_TRUE(m_spRenderer->BeginFrame());
    const NiViewFrustum frustum(-1.0f, 1.0f, 1.0f, -1.0f, 1.0f, 10.0f, true);
    // The camera looks along +z with up (0,1,0) and right (1,0,0), so U + R is (1,1,0) and R x U
    // is (0,0,1).
    ASSERT_TRUE(m_spRenderer->SetCameraData(NiPoint3(0.0f, 0.0f, -5.0f), NiPoint3(0.0f, 0.0f, 1.0f),
                                            NiPoint3(0.0f, 1.0f, 0.0f), NiPoint3(1.0f, 0.0f, 0.0f),
                                            frustum, NiFloatRect(0.0f, 1.0f, 1.0f, 0.0f)));
    m_spRenderer->DrawParticles(particles);
    m_spRenderer->EndFrame();

    const auto* buffers =
        static_cast<NiDX9GeometryBufferData*>(particles->GetModelData()->GetRendererData());
    ASSERT_NE(buffers, nullptr);
    EXPECT_EQ(buffers->GetBufferGroup(), m_spRenderer->GetDynamicBufferGroup());
    // Position 0x002, normal 0x010, diffuse colour 0x040 and one texture set 0x100 add up to
    // 0x152. That makes 12 + 12 + 4 + 8 = 36 bytes, the nine floats read below.
    EXPECT_EQ(buffers->GetFVF(), 0x152u);
    EXPECT_EQ(Calls("DrawIndexedPrimitive").size(), 1u);
    EXPECT_NE(Calls("DrawIndexedPrimitive").front().find(", 8, 0, 4)"), std::string::npos)
        << Calls("DrawIndexedPrimitive").front();
    // k = radius x size = 1: corner 0 at P - (U + R), normal R x U, texture
    // (0, 1); corner 2 of the second particle at P + (U + R), texture (1, 0).
    const std::vector<float> first = NiDX9DrawVertexFloats(*buffers, 0, 9);
    ASSERT_EQ(first.size(), 9u);
    EXPECT_EQ((std::vector<float>{first[0], first[1], first[2], first[3], first[4], first[5]}),
              (std::vector<float>{-1.0f, -1.0f, 0.0f, 0.0f, 0.0f, 1.0f}));
    uint32_t colour = 0;
    // The seventh value is a packed colour, not a number, so its bits are copied instead of
    // converted.
    std::memcpy(&colour, &first[6], 4);
    // Alpha and red of 1.0 become FF, green of 0.5 is 127.5 rounded up to 80 hexadecimal, and blue
    // is 00.
    EXPECT_EQ(colour, 0xFFFF8000u);
    EXPECT_EQ(first[7], 0.0f);
    EXPECT_EQ(first[8], 1.0f);
    // Four corners per particle put corner 2 of the second one at vertex 4 + 2 = 6. Its centre
    // (10,0,0) plus (1,1,0) gives x = 11 and y = 1.
    const std::vector<float> last = NiDX9DrawVertexFloats(*buffers, 6, 9);
    ASSERT_EQ(last.size(), 9u);
    EXPECT_EQ(last[0], 11.0f);
    EXPECT_EQ(last[1], 1.0f);
    EXPECT_EQ(last[7], 1.0f);
    EXPECT_EQ(last[8], 0.0f);
}

TEST_F(NiDX9RendererDrawTest, LinesDrawTheSegmentsTheirFlagsJoin)
{
    auto points = std::make_unique<NiPoint3[]>(3);
    auto flags = std::make_unique<uint8_t[]>(3);
    // The third flag stays 0, so the segments 0-1 and 1-2 are drawn and the line is not closed
    // back to vertex 0.
    flags[0] = flags[1] = 1;
    NiRefPtr<NiLines> lines = new NiLines(
        new NiLinesData(3, std::move(points), nullptr, nullptr, 0, 0, std::move(flags)));
    ASSERT_TRUE(m_spRenderer->BeginFrame());
    m_spRenderer->DrawLines(lines);
    m_spRenderer->EndFrame();
    // Type 2 is Direct3D's line list: three vertices and two segments.
    EXPECT_EQ(Calls("DrawIndexedPrimitive"),
              std::vector<std::string>{"DrawIndexedPrimitive(2, 0, 0, 3, 0, 2)"});
    const auto* buffers =
        static_cast<NiDX9GeometryBufferData*>(lines->GetModelData()->GetRendererData());
    // The lines have no colours or texture coordinates, so a vertex is just a position of three
    // floats.
    EXPECT_EQ(buffers->GetStride(0), 12u);
}

TEST_F(NiDX9RendererDrawTest, LinesPackedAgainEachFrameHoldOneReferenceOfTheSharedSegmentList)
{
    auto points = std::make_unique<NiPoint3[]>(4);
    auto flags = std::make_unique<uint8_t[]>(4);
    // Joins 0-1 and 2-3, leaving a gap in the middle.
    flags[0] = flags[2] = 1;
    NiRefPtr<NiLines> lines = new NiLines(
        new NiLinesData(4, std::move(points), nullptr, nullptr, 0, 0, std::move(flags)));
    // The references the segment list has, the buffer data's among them.
    const auto references = [&] {
        const auto* buffers =
            static_cast<NiDX9GeometryBufferData*>(lines->GetModelData()->GetRendererData());
        IDirect3DIndexBuffer9* segments = buffers ? buffers->GetIndexBuffer() : nullptr;
        if (!segments)
        {
            return 0u;
        }
        // Release returns the remaining count, so taking a reference and giving it back reads the
        // count without changing it.
        segments->AddRef();
        return static_cast<uint32_t>(segments->Release());
    };
    uint32_t first = 0;
    for (int frame = 0; frame < 3; ++frame)
    {
        // Without a change mark the lines could be drawn from the earlier packing, and the
        // repeated packing under test would not happen.
        lines->GetModelData()->MarkAsChanged(NiGeometryData::SORT_POSITION);
        ASSERT_TRUE(m_spRenderer->BeginFrame());
        m_spRenderer->DrawLines(lines);
        m_spRenderer->EndFrame();
        // The count after the first frame is the baseline; two further packings must leave it as
        // it is.
        first = frame == 0 ? references() : first;
    }
    // Rules out a missing index buffer, for which the helper returns 0 each time and the
    // comparison below would pass without testing anything.
    EXPECT_GT(first, 0u);
    EXPECT_EQ(references(), first) << "each packing took a reference it never gave back";
}

} // namespace
