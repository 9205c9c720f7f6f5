/*
 * Checks the quads that the billboard system builds from atlas sprites: where their corners lie,
 * which part of the page they show and when they are drawn. Sprites are registered once and stay,
 * while quads last for one frame: BeginFrame empties the batches, the Add calls fill them, and
 * Update comes before Draw. The fixture prepares a small icon page and a renderer that notes the
 * shapes it receives, so a test can compare both the vertices and the draw calls.
 */
#include "graphicobjects/sprites/BillboardSystem.h"

#include "SpriteFixture.h"
#include "core/xml/XML.h"
#include "engine/main/geometry/NiTriShapeDynamicData.h"
#include "engine/main/scene/NiCamera.h"
#include "support/NullRenderer.h"

#include <cmath>

namespace {
// Counts the shapes the culler hands to it.
class CountingRenderer : public NullRenderer
{
public:
    void DrawTriShape(NiTriShape* shape) override { drawn.push_back(shape); }
    std::vector<NiTriShape*> drawn;
};

// Key 7 stands for sprite "1" from the start, and the tests add their upright quads through it.
class BillboardSystemTest : public SpriteFixture
{
protected:
    // Icons "0" to "2" in one set whose sprites stand for objects 10 units large.
    void SetUp() override
    {
        for (const char* name : {"0", "1", "2"})
        {
            AddIcon(name, 8, 0xFF0000FF);
        }
        BuildIconSet(Start(), 3);
        m_pkRepository->Save(1);
        XML xml;
        ASSERT_TRUE(xml.Load(m_pkRepository->GetFilePath()));
        XMLLevel* infos = xml.FindChild(nullptr, "spriteinfos", true);
        for (const char* index : {"0", "1", "2"})
        {
            // The object size is changed in the saved file, which is why the repository is
            // restarted and loaded again before the system is built on it.
            xml.SetValue("objsize", 10.0f, xml.FindChild(infos, index, true));
        }
        ASSERT_TRUE(xml.Save(m_pkRepository->GetFilePath()));
        ASSERT_TRUE(Restart().Load(1));
        m_pkSystem = std::make_unique<BillboardSystem>(*m_pkRepository, m_kCore);
        ASSERT_TRUE(m_pkSystem->Initialize(nullptr));
        ASSERT_TRUE(m_pkSystem->RegisterObjectSprite(7, u"1", u"icons"));
        // Made last: a new renderer becomes the current one, which the atlases need to be.
        m_pkCounter = new CountingRenderer;
        m_spCuller->SetRenderer(m_pkCounter);
        m_spCuller->Update(0.0f);
        // With no culling plane active, a shape is drawn wherever it stands, and the tests needn't
        // place the camera.
        m_spCuller->SetActivePlaneMask(0);
    }
    void TearDown() override
    {
        // Released while the renderer still exists.
        m_pkSystem.reset();
        m_spCuller = nullptr;
        m_pkCounter = nullptr;
    }

    const BillboardBatch& Batch() const { return *m_pkSystem->GetBatch(0, 0); }
    // A quad takes four vertices in the order bottom left, bottom right, top right, top left. Quad
    // n starts at index 4n, so Vertex(4) is the bottom left of the second quad.
    NiPoint3 Vertex(uint16_t index) const { return Batch().GetData()->GetVertices()[index]; }

    std::unique_ptr<BillboardSystem> m_pkSystem;
    NiRefPtr<CountingRenderer> m_pkCounter;
    NiRefPtr<NiCamera> m_spCuller = new NiCamera;
    const NiColorA m_kWhite{1.0f, 1.0f, 1.0f, 1.0f};
};

void ExpectNear(const NiPoint3& actual, const NiPoint3& expected, const char* what)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

TEST_F(BillboardSystemTest, UprightQuadsStandAcrossTheDirectionToTheirFacingPoint)
{
    struct Case
    {
        const char* what;
        NiPoint3 facing;
        NiPoint3 bottomLeft;
    };
    // The quad is 10 wide and turns about the vertical axis. For a unit direction (dx, dy) to the
    // facing point, the bottom left lies at (5·dy, -5·dx): facing +x gives (0, -5), facing +y
    // gives (5, 0). Height is ignored, so a point straight above the position has no direction,
    // and the quad stands as if facing +x.
    const Case cases[] = {
        {"facing +x", {20.0f, 0.0f, 0.0f}, {0.0f, -5.0f, 0.0f}},
        {"straight along +y", {0.0f, 20.0f, 0.0f}, {5.0f, 0.0f, 0.0f}},
        {"straight along -y", {0.0f, -20.0f, 0.0f}, {-5.0f, 0.0f, 0.0f}},
        {"on the position", {0.0f, 0.0f, 3.0f}, {0.0f, -5.0f, 0.0f}},
    };
    for (const Case& c : cases)
    {
        // Starts the batch anew, so the case's quad is again the first one and its corners are
        // vertices 0 to 3.
        m_pkSystem->BeginFrame();
        m_pkSystem->AddUprightBillboard(c.facing, 7, NiPoint3(0.0f, 0.0f, 0.0f), 0, m_kWhite);
        ASSERT_EQ(Batch().GetQuadCount(), 1u) << c.what;
        ExpectNear(Vertex(0), c.bottomLeft, c.what);
        ExpectNear(Vertex(1), NiPoint3(-c.bottomLeft.x, -c.bottomLeft.y, 0.0f), c.what);
        ExpectNear(Vertex(2), NiPoint3(-c.bottomLeft.x, -c.bottomLeft.y, 10.0f), c.what);
        ExpectNear(Vertex(3), NiPoint3(c.bottomLeft.x, c.bottomLeft.y, 10.0f), c.what);
    }
    // The bottom left corner shows the cell's bottom left: (uMin, vMax) of sprite "1".
    const NiTexCoordPair& corner = Batch().GetData()->GetTextures()[0];
    // Three cells 8 wide lie side by side on a page 24 wide, so sprite "1" begins at 8/24.
    EXPECT_FLOAT_EQ(corner.u, 8.0f / 24.0f);
    EXPECT_FLOAT_EQ(corner.v, 1.0f);
}

TEST_F(BillboardSystemTest, TheQuadAfterTheLastOfAPageIsDroppedAndTheOthersStay)
{
    m_pkSystem->BeginFrame();
    m_pkSystem->AddUprightBillboard({20, 0, 0}, 7, {1, 2, 3}, 0, m_kWhite);
    const NiPoint3 first = Vertex(0);
    // With the quad above, this asks for 2049. The batch holds 2048, which makes 4 · 2048 = 8192
    // vertices and 2 · 2048 = 4096 triangles; the last call must not overwrite an earlier quad.
    for (int i = 1; i < 2049; ++i)
    {
        m_pkSystem->AddUprightBillboard({float(i), 20, 0}, 7, {float(i), 0, 0}, 0, m_kWhite);
    }
    EXPECT_EQ(Batch().GetQuadCount(), 2048u);
    EXPECT_EQ(Batch().GetData()->GetActiveVertexCount(), 8192u);
    EXPECT_EQ(Batch().GetData()->GetActiveTriangleCount(), 4096u);
    EXPECT_EQ(Vertex(0), first);
    // The top left corner of the last quad kept, the one with i = 2047. It faces +y, so its left
    // side is at 2047 + 5.
    EXPECT_EQ(Vertex(8191).x, 2047.0f + 5.0f);
    // Unknown keys add nothing.
    m_pkSystem->BeginFrame();
    m_pkSystem->AddUprightBillboard({20, 0, 0}, 8, {1, 2, 3}, 0, m_kWhite);
    EXPECT_EQ(Batch().GetQuadCount(), 0u);
}

TEST_F(BillboardSystemTest, SpritesRegisterOnceAndOrientedQuadsFollowCameraOrSun)
{
    const uint16_t sprite = m_pkSystem->RegisterSprite(u"2", u"icons");
    EXPECT_EQ(m_pkSystem->RegisterSprite(u"2", u"icons"), sprite);
    EXPECT_EQ(m_pkSystem->RegisterSprite(u"9", u"icons"), BillboardSystem::kNoSprite);

    m_pkSystem->BeginFrame();
    // Starts at a value that can't be mistaken for the result. What comes back is the index of the
    // quad's first vertex, not its number: 0 for the first quad, 4 for the second.
    uint16_t quad = 0xFFFF;
    m_pkSystem->AddOrientedBillboard({0, 0, 0}, sprite, 4.0f, 6.0f, {-1, 0, 0}, m_kWhite, true,
                                     &quad);
    EXPECT_EQ(quad, 0u);
    // Sun straight down: the ray stands upright, across the direction from the reference.
    ExpectNear(Vertex(0), {0.0f, 2.0f, 0.0f}, "light ray bottom left");
    ExpectNear(Vertex(2), {0.0f, -2.0f, 6.0f}, "light ray top right");

    // Facing the camera: without one nothing is added.
    m_pkSystem->AddOrientedBillboard({0, 0, 0}, sprite, 4.0f, 6.0f, {}, m_kWhite, false);
    EXPECT_EQ(Batch().GetQuadCount(), 1u);
    // The system looks at the core's camera when a quad is added, so setting it after Initialize
    // is enough.
    m_kCore.m_pkCamera = m_spCuller;
    m_pkSystem->AddOrientedBillboard({0, 0, 0}, sprite, 4.0f, 6.0f, {}, m_kWhite, false, &quad);
    EXPECT_EQ(quad, 4u);
    const NiPoint3 right = m_spCuller->GetWorldRightVector();
    const NiPoint3 up = m_spCuller->GetWorldUpVector();
    // The position is the middle of the bottom edge: half the width of 4 goes to either side and
    // the full height of 6 goes up.
    ExpectNear(Vertex(4), right * -2.0f, "camera-facing bottom left");
    ExpectNear(Vertex(6), right * 2.0f + up * 6.0f, "camera-facing top right");
    // The value that a failed registration returns can be passed on; it adds no quad.
    m_pkSystem->AddOrientedBillboard({0, 0, 0}, BillboardSystem::kNoSprite, 4, 6, {}, m_kWhite,
                                     false);
    EXPECT_EQ(Batch().GetQuadCount(), 2u);
}

TEST_F(BillboardSystemTest, DrawingCoversUsedBatchesOfTheTypeAndShadowsOnlyWithAVariant)
{
    m_pkSystem->BeginFrame();
    m_pkSystem->Update(*m_spCuller);
    m_pkSystem->Draw(*m_spCuller, 0, false);
    EXPECT_TRUE(m_pkCounter->drawn.empty());
    const std::vector<float> light = {0.75f, 1.0f, 0.75f, 1.0f};
    // The light colour is set even though no batch has been drawn yet.
    EXPECT_EQ(m_kCore.LastConstant("LIGHT_COLOR"), light);

    m_pkSystem->AddUprightBillboard({20, 0, 0}, 7, {}, 0, m_kWhite);
    m_pkSystem->Update(*m_spCuller);
    // The quad belongs to type 0, so a pass for type 1 leaves it out.
    m_pkSystem->Draw(*m_spCuller, 1, false);
    EXPECT_TRUE(m_pkCounter->drawn.empty());
    // "Billboard" has no shadow-map variant: the shadow pass leaves its batches out.
    m_pkSystem->Draw(*m_spCuller, 0, true);
    EXPECT_TRUE(m_pkCounter->drawn.empty());
    m_pkSystem->Draw(*m_spCuller, 0, false);
    ASSERT_EQ(m_pkCounter->drawn.size(), 1u);
    EXPECT_EQ(m_pkCounter->drawn[0], Batch().GetShape());
    // The bound is far larger than the 10-unit quad in the batch; the pick quad, by contrast, has
    // a bound that fits.
    EXPECT_EQ(Batch().GetData()->GetBound().m_fRadius, 100000.0f);
}

TEST_F(BillboardSystemTest, ThePickQuadRedrawsOnlyAQuadOfThisFrame)
{
    m_pkSystem->BeginFrame();
    m_pkSystem->AddUprightBillboard({20, 0, 0}, 7, {3, 0, 0}, 0, m_kWhite);
    m_pkSystem->AddUprightBillboard({20, 0, 0}, 7, {6, 0, 0}, 0, m_kWhite);
    m_pkSystem->DrawPickQuad(7, *m_spCuller);
    ASSERT_EQ(m_pkCounter->drawn.size(), 1u);
    NiTriShape* pick = m_pkSystem->GetPickQuad();
    EXPECT_EQ(m_pkCounter->drawn[0], pick);
    ExpectNear(pick->GetData()->GetVertices()[0], Vertex(4), "the entry's last quad");
    // The quad is 10 by 10, so its diagonal is the root of 100 + 100 and the radius is half of
    // that, about 7.07.
    EXPECT_NEAR(pick->GetData()->GetBound().m_fRadius, std::sqrt(200.0f) / 2.0f, 1e-4f);

    m_pkCounter->drawn.clear();
    // Key 7 is still registered, but it has no quad in the new frame. Its last one must not be
    // drawn from stale vertices.
    m_pkSystem->BeginFrame();
    m_pkSystem->DrawPickQuad(7, *m_spCuller);
    m_pkSystem->DrawPickQuadOfSprite(*m_spCuller, BillboardSystem::kNoSprite, 0);
    EXPECT_TRUE(m_pkCounter->drawn.empty());
}

TEST_F(BillboardSystemTest, ObjectEntriesAreReplacedAndRemovedByKey)
{
    EXPECT_FALSE(m_pkSystem->RegisterObjectSprite(9, u"missing", u"icons"));
    // Registering a key again replaces its sprite: the left edge moves from 8/24, sprite "1", to
    // 0.
    ASSERT_TRUE(m_pkSystem->RegisterObjectSprite(7, u"0", u"icons"));
    m_pkSystem->BeginFrame();
    m_pkSystem->AddUprightBillboard({20, 0, 0}, 7, {}, 0, m_kWhite);
    EXPECT_FLOAT_EQ(Batch().GetData()->GetTextures()[0].u, 0.0f) << "sprite 0 now";
    m_pkSystem->RemoveObjectEntry(7);
    m_pkSystem->AddUprightBillboard({20, 0, 0}, 7, {}, 0, m_kWhite);
    // The quad added before the removal stays in the batch, and the call after it adds none.
    EXPECT_EQ(Batch().GetQuadCount(), 1u);
}
} // namespace
