/*
 * Checks the order in which the alpha accumulator draws blended shapes. Each shape writes its
 * number into a shared list when drawn, so the list is the drawing order. Between
 * StartAccumulating and FinishAccumulating, accepted shapes are held back; finishing draws them
 * from the farthest to the nearest. Shapes that are refused are left to the caller.
 */
#include "engine/main/GeometryTestSupport.h"

#include "engine/main/properties/NiAlphaProperty.h"
#include "engine/main/render/NiAlphaAccumulator.h"
#include "engine/main/scene/NiCamera.h"

#include <gtest/gtest.h>

namespace {
// A one-vertex shape whose bound sits at its translation; it records the
// order in which it is drawn.
class OrderedShape : public NiTriShape
{
public:
    // The two vertices at -radius and +radius give the bound its size, and x places its centre.
    // Update must follow the translation, and PushPropertiesDown must follow attaching the alpha
    // property, so that the shape has its final bound and properties before it is offered. The
    // list is kept by reference and must outlive the shape.
    OrderedShape(std::vector<int>& order, int id, float x, float radius, bool blended)
        : NiTriShape(MakeTriShapeData({{-radius, 0, 0}, {radius, 0, 0}}, {})), m_order(order),
          m_iId(id)
    {
        SetTranslate(NiPoint3(x, 0, 0));
        auto* alpha = new NiAlphaProperty;
        alpha->SetAlphaBlending(blended);
        AttachProperty(alpha);
        Update(0.0f);
        PushPropertiesDown(nullptr);
    }
    void RenderImmediate(NiRenderer*) override { m_order.push_back(m_iId); }

private:
    std::vector<int>& m_order;
    int m_iId;
};

// Links camera to renderer and renderer to sorter, so a shape given only the camera can reach the
// accumulator. The members are initialised before the constructor body uses them, and the
// destructor detaches the sorter while the accumulator still exists.
struct Scene
{
    Scene()
    {
        camera = new NiCamera;
        camera->SetRenderer(renderer);
        renderer->SetSorter(accumulator);
    }
    ~Scene() { renderer->SetSorter(nullptr); }
    // Offers the shape as culling does; true when it was kept.
    bool Offer(NiGeometry& shape) { return accumulator->RegisterObject(&shape); }

    NiRefPtr<SceneRecordingRenderer> renderer = new SceneRecordingRenderer;
    NiRefPtr<NiCamera> camera;
    NiRefPtr<NiAlphaAccumulator> accumulator = new NiAlphaAccumulator;
    std::vector<int> order;
};
} // namespace

TEST(NiAlphaAccumulatorTest, DrawsFarthestFirst)
{
    Scene scene;
    ASSERT_TRUE(scene.accumulator->StartAccumulating(scene.camera));
    // A second start is refused while one is open.
    EXPECT_FALSE(scene.accumulator->StartAccumulating(scene.camera));
    NiRefPtr<OrderedShape> near = new OrderedShape(scene.order, 5, 5.0f, 0.0f, true);
    NiRefPtr<OrderedShape> far = new OrderedShape(scene.order, 10, 10.0f, 0.0f, true);
    NiRefPtr<OrderedShape> middle = new OrderedShape(scene.order, 7, 7.0f, 0.0f, true);
    EXPECT_TRUE(scene.Offer(*near));
    EXPECT_TRUE(scene.Offer(*far));
    EXPECT_TRUE(scene.Offer(*middle));
    scene.accumulator->FinishAccumulating();
    EXPECT_EQ(scene.order, (std::vector<int>{10, 7, 5}));
    EXPECT_EQ(scene.accumulator->GetCamera(), nullptr);
    // Nothing registered: nothing drawn, idle again.
    ASSERT_TRUE(scene.accumulator->StartAccumulating(scene.camera));
    scene.accumulator->FinishAccumulating();
    EXPECT_EQ(scene.order.size(), 3u);
}

TEST(NiAlphaAccumulatorTest, OpaqueAndNoSortGeometryIsDrawnAtOnce)
{
    Scene scene;
    ASSERT_TRUE(scene.accumulator->StartAccumulating(scene.camera));
    NiRefPtr<OrderedShape> opaque = new OrderedShape(scene.order, 1, 3.0f, 0.0f, false);
    // Goes through normal drawing and not through Offer: an opaque shape is drawn before
    // accumulation finishes.
    opaque->OnVisible(*scene.camera);
    EXPECT_EQ(scene.order, (std::vector<int>{1}));

    NiRefPtr<OrderedShape> unsorted = new OrderedShape(scene.order, 2, 3.0f, 0.0f, true);
    static_cast<NiAlphaProperty*>(unsorted->GetProperty(NiProperty::ALPHA))->SetNoSorter(true);
    unsorted->PushPropertiesDown(nullptr);
    // The no-sort hint makes the accumulator refuse the shape without drawing it. With the hint
    // ignored, the same shape is kept and drawn on finishing, so 2 appears just once.
    EXPECT_FALSE(scene.Offer(*unsorted));
    scene.accumulator->SetObserveNoSortHint(false);
    EXPECT_TRUE(scene.Offer(*unsorted));
    scene.accumulator->FinishAccumulating();
    EXPECT_EQ(scene.order, (std::vector<int>{1, 2}));
}

TEST(NiAlphaAccumulatorTest, SortByNearestPointUsesTheBoundsNearSide)
{
    Scene scene;
    // Depth is now the centre minus the radius: 10 - 8 = 2 and 5 - 1 = 4. By centres the order
    // would be 10, 5.
    scene.accumulator->SetSortByClosestPoint(true);
    ASSERT_TRUE(scene.accumulator->StartAccumulating(scene.camera));
    NiRefPtr<OrderedShape> large = new OrderedShape(scene.order, 10, 10.0f, 8.0f, true);
    NiRefPtr<OrderedShape> small = new OrderedShape(scene.order, 5, 5.0f, 1.0f, true);
    scene.Offer(*large);
    scene.Offer(*small);
    scene.accumulator->FinishAccumulating();
    // Near sides at 2 and 4: the small sphere is now the farther one.
    EXPECT_EQ(scene.order, (std::vector<int>{5, 10}));

    NiRefPtr<NiObject> copy = scene.accumulator->Clone();
    EXPECT_TRUE(static_cast<NiAlphaAccumulator*>(copy.Get())->GetSortByClosestPoint());
}

TEST(NiAlphaAccumulatorTest, ManyDepthsComeOutSorted)
{
    Scene scene;
    ASSERT_TRUE(scene.accumulator->StartAccumulating(scene.camera));
    std::vector<NiRefPtr<OrderedShape>> shapes;
    for (int i = 0; i < 200; ++i)
    {
        // Since 37 and 101 share no factor, the first 101 passes give each depth from 0 to 100
        // once in mixed order (0, 37, 74, 10, ...). The other 99 repeat depths, so equal keys are
        // sorted too.
        const int depth = (i * 37) % 101;
        shapes.push_back(new OrderedShape(scene.order, depth, static_cast<float>(depth), 0, true));
        scene.Offer(*shapes.back());
    }
    scene.accumulator->FinishAccumulating();
    ASSERT_EQ(scene.order.size(), 200u);
    // Read backwards the list must ascend, which means drawing went from far to near; equal
    // neighbours are allowed.
    EXPECT_TRUE(std::is_sorted(scene.order.rbegin(), scene.order.rend()));
}
