/*
 * Checks that blended shapes registered with a split accumulator land in a half below or a half
 * above a chosen height, and that finishing a half draws only the shapes it holds. The fixture
 * ties a camera to a renderer that records shape pointers instead of drawing. Each test starts the
 * split with that camera before registering a shape, then finishes or discards the halves. What
 * was recorded shows where the shapes went.
 */
#include "graphics/system/SplitAlphaAccumulator.h"
#include "engine/main/geometry/NiTriShape.h"
#include "engine/main/properties/NiAlphaProperty.h"
#include "engine/main/scene/NiCamera.h"
#include "engine/main/scene/NiNode.h"
#include "support/NullRenderer.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {
// Remembers the shapes it is asked to draw, in order.
class ShapeListRenderer : public NullRenderer
{
public:
    void DrawTriShape(NiTriShape* shape) override { m_kDrawn.push_back(shape); }

    std::vector<NiTriShape*> m_kDrawn;
};

class SplitAlphaAccumulatorTest : public testing::Test
{
protected:
    // Members are initialised before this body runs, so the camera and the renderer both exist
    // here.
    SplitAlphaAccumulatorTest() { m_spCamera->SetRenderer(m_spRenderer); }

    // A blended shape under a node at the height, or at its own height without a parent.
    NiTriShape* BlendedShape(float height, bool parented = true)
    {
        // One triangle is enough, since the renderer only records the pointer it is given.
        auto shape = NiRefPtr<NiTriShape>(new NiTriShape(3, std::make_unique<NiPoint3[]>(3),
                                                         nullptr, nullptr, nullptr, 0, 0, 1,
                                                         std::make_unique<uint16_t[]>(3)));
        NiRefPtr<NiAlphaProperty> alpha = new NiAlphaProperty;
        alpha->SetAlphaBlending(true);
        NiRefPtr<NiPropertySet> state = new NiPropertySet;
        state->SetProperty(alpha);
        shape->SetPropertyState(state);
        if (parented)
        {
            NiNodePtr node = new NiNode;
            // Only the node gets the height and the shape keeps its own default translation, so
            // the two kinds of shape differ in where the height is stored.
            node->SetTranslate(NiPoint3(0.0f, 0.0f, height));
            node->AttachChild(shape);
            node->Update(0.0f);
            // The node owns the shape through AttachChild, so keeping the node alive keeps the
            // returned raw pointer valid.
            m_kKeep.push_back(node.Get());
        }
        else
        {
            shape->SetTranslate(NiPoint3(0.0f, 0.0f, height));
            m_kKeep.push_back(shape.Get());
        }
        return shape;
    }

    // Finishes one half and returns just what that call drew, because the record is emptied first.
    std::vector<NiTriShape*> Finish(SplitAlphaAccumulator::Half half)
    {
        m_spRenderer->m_kDrawn.clear();
        m_spSplit->GetHalf(half).FinishAccumulating();
        return m_spRenderer->m_kDrawn;
    }

    NiRefPtr<ShapeListRenderer> m_spRenderer = new ShapeListRenderer;
    NiCameraPtr m_spCamera = new NiCamera;
    SplitAlphaAccumulatorPtr m_spSplit = new SplitAlphaAccumulator;
    std::vector<NiRefPtr<NiAVObject>> m_kKeep;
};
} // namespace

TEST_F(SplitAlphaAccumulatorTest, ObjectsGoAboveFromTheSplitHeightOn)
{
    m_spSplit->SetSplitHeight(2.0f);
    NiTriShape* below = BlendedShape(-3.0f);
    // Exactly on the split height: 2 against 2 counts as above, while 1 and -3 fall below.
    NiTriShape* at = BlendedShape(2.0f);
    NiTriShape* loose = BlendedShape(1.0f, false);
    ASSERT_TRUE(m_spSplit->StartAccumulating(m_spCamera));
    EXPECT_TRUE(m_spSplit->RegisterObject(below));
    EXPECT_TRUE(m_spSplit->RegisterObject(at));
    EXPECT_TRUE(m_spSplit->RegisterObject(loose));
    // Finishing the split itself draws nothing.
    m_spSplit->FinishAccumulating();
    EXPECT_TRUE(m_spRenderer->m_kDrawn.empty());

    const std::vector<NiTriShape*> drawnBelow = Finish(SplitAlphaAccumulator::BELOW);
    EXPECT_EQ(drawnBelow.size(), 2u);
    // The half may draw its two shapes in either order, so size and membership are checked instead
    // of a list.
    EXPECT_NE(std::find(drawnBelow.begin(), drawnBelow.end(), loose), drawnBelow.end());
    EXPECT_EQ(Finish(SplitAlphaAccumulator::ABOVE), (std::vector<NiTriShape*>{at}));
}

TEST_F(SplitAlphaAccumulatorTest, NothingIsRegisteredWhileTheSplitOrAHalfIsOff)
{
    // No split height is set here, so the default has to lie between -5 and 5.
    NiTriShape* above = BlendedShape(5.0f);
    NiTriShape* below = BlendedShape(-5.0f);
    ASSERT_TRUE(m_spSplit->StartAccumulating(m_spCamera));
    m_spSplit->SetSplitOn(false);
    EXPECT_FALSE(m_spSplit->RegisterObject(above));
    m_spSplit->SetSplitOn(true);
    m_spSplit->SetAccepting(SplitAlphaAccumulator::BELOW, false);
    EXPECT_FALSE(m_spSplit->RegisterObject(below));
    EXPECT_TRUE(m_spSplit->RegisterObject(above));
    EXPECT_TRUE(Finish(SplitAlphaAccumulator::BELOW).empty());
    // The shape was offered twice but is drawn once, so the refused registration left nothing
    // behind.
    EXPECT_EQ(Finish(SplitAlphaAccumulator::ABOVE), (std::vector<NiTriShape*>{above}));
}

TEST_F(SplitAlphaAccumulatorTest, ADiscardedHalfDrawsNothingAndCanStartAgain)
{
    NiTriShape* above = BlendedShape(5.0f);
    ASSERT_TRUE(m_spSplit->StartAccumulating(m_spCamera));
    ASSERT_TRUE(m_spSplit->RegisterObject(above));
    m_spSplit->FinishAccumulating();
    // Discarding ends a half without drawing; the second start must succeed and must not bring the
    // old shape back.
    m_spSplit->DiscardHalf(SplitAlphaAccumulator::ABOVE);
    m_spSplit->DiscardHalf(SplitAlphaAccumulator::BELOW);

    ASSERT_TRUE(m_spSplit->StartAccumulating(m_spCamera));
    EXPECT_TRUE(Finish(SplitAlphaAccumulator::ABOVE).empty());
    EXPECT_EQ(m_spSplit->GetClassRecord(), &NiAccumulator::ms_kClassRecord);
}
