/*
 * Checks how weighted morph targets are combined into a shape's vertices. The helpers build
 * targets whose x values are powers of ten, so the x of a result shows which targets took part and
 * with what weight. Morphing takes two steps: Update gets the weights and requests a morph, and
 * OnPreDisplay carries it out. The other tests cover size mismatches, slot lookup by target name
 * and saving.
 */
#include "engine/animation/AnimationTestSupport.h"

#include "engine/animation/controllers/NiGeomMorpherController.h"
#include "engine/animation/interp/NiFloatInterpolator.h"
#include "engine/main/geometry/NiTriShape.h"
#include "engine/main/object/NiOwnedText.h"

#include <gtest/gtest.h>

namespace {
// Target i moves every vertex to (10^i, 0, 0) + index; relative or not.
NiMorphData* MorphTargets(uint32_t targets, uint32_t vertices, bool relative)
{
    // For example, vertex 2 of target 1 is (10, 2, 0) and vertex 2 of target 2 is (100, 2, 0).
    auto* data = new NiMorphData(targets, vertices, relative);
    float scale = 1.0f;
    for (uint32_t i = 0; i < targets; ++i, scale *= 10.0f)
    {
        NiMorphData::MorphTarget& target = *data->GetTarget(i);
        // The target needs a copy of its own, because the temporary string is gone at the end of
        // this statement.
        target.m_pcName = NiCopyText(("Target" + std::to_string(i)).c_str());
        for (uint32_t v = 0; v < vertices; ++v)
        {
            target.m_kVerts[v] = NiPoint3(scale, float(v), 0.0f);
        }
    }
    return data;
}

struct MorphScene
{
    // The morph data sets the number of interpolator slots, so it must be in place before a test
    // sets interpolators.
    MorphScene(uint16_t vertices, NiMorphData* data)
    {
        shape = AnimTriShape(vertices);
        morpher = new NiGeomMorpherController;
        morpher->SetMorphData(data, false);
        morpher->SetTarget(shape);
        morpher->SetKeyTimes(0.0f, 10.0f);
    }
    // Runs both steps, since the vertices do not change before OnPreDisplay. The index must be
    // below the shape's vertex count.
    NiPoint3 MorphedVertex(float time, uint16_t index)
    {
        morpher->Update(time);
        morpher->OnPreDisplay();
        return shape->GetVertices()[index];
    }

    NiRefPtr<NiTriShape> shape;
    NiGeomMorpherControllerPtr morpher;
};
} // namespace

TEST(GeomMorpherControllerTest, WeightsNearZeroAddNothing)
{
    struct Case
    {
        float weight;
        float x;
    };
    // The x of target 1 is 10, so weight 0.5 gives 5 and -0.001 gives -0.01. A weight of 0.0005
    // with either sign is dropped and leaves 0 instead of 0.005 or -0.005: the size of the weight
    // counts, not its sign.
    for (const Case& c :
         {Case{0.0005f, 0.0f}, Case{-0.0005f, 0.0f}, Case{-0.001f, -0.01f}, Case{0.5f, 5.0f}})
    {
        MorphScene scene(3, MorphTargets(2, 3, false));
        // Weight 0 keeps target 0 out of the sum, so x comes from target 1 alone.
        scene.morpher->SetInterpolator(new NiFloatInterpolator(0.0f), 0);
        scene.morpher->SetInterpolator(new NiFloatInterpolator(c.weight), 1);
        EXPECT_FLOAT_EQ(scene.MorphedVertex(1.0f, 2).x, c.x) << c.weight;
    }
}

TEST(GeomMorpherControllerTest, RelativeTargetsAddToTheBaseShape)
{
    MorphScene scene(3, MorphTargets(2, 3, true));
    // The base shape's interpolator is never asked.
    scene.morpher->SetInterpolator(new NiFloatInterpolator(0.0f), 0);
    scene.morpher->SetInterpolator(new NiFloatInterpolator(0.5f), 1);
    // The base vertex (1, 1, 0) counts in full despite its weight of 0, and half of (10, 1, 0) is
    // added to it: (6, 1.5, 0).
    EXPECT_EQ(scene.MorphedVertex(1.0f, 1), NiPoint3(1.0f + 5.0f, 1.5f, 0.0f));
}

TEST(GeomMorpherControllerTest, TargetsAndGeometryOfDifferentSizesMorphOnlyWhatBothHave)
{
    // Targets of 2 vertices on a geometry of 4, and targets of 6 on 3.
    MorphScene shortTargets(4, MorphTargets(1, 2, false));
    shortTargets.morpher->SetInterpolator(new NiFloatInterpolator(1.0f), 0);
    EXPECT_EQ(shortTargets.MorphedVertex(1.0f, 1), NiPoint3(1, 1, 0));
    // Vertex 3 has no counterpart in the two-vertex target and stays where it was.
    EXPECT_EQ(shortTargets.shape->GetVertices()[3], NiPoint3(0, 0, 0));

    MorphScene longTargets(3, MorphTargets(1, 6, false));
    longTargets.morpher->SetInterpolator(new NiFloatInterpolator(2.0f), 0);
    // Twice the target's vertex (1, 2, 0); the target's vertices 3 to 5 have no place in the shape
    // and must not be written.
    EXPECT_EQ(longTargets.MorphedVertex(1.0f, 2), NiPoint3(2, 4, 0));
}

TEST(GeomMorpherControllerTest, UpdatesRequestOneMorphUnlessAlwaysUpdating)
{
    MorphScene scene(3, MorphTargets(1, 3, false));
    scene.morpher->Update(1.0f);
    EXPECT_TRUE(scene.morpher->NeedsMorph());
    // Carrying out the morph clears the request, and a second update at the same time does not
    // raise it again.
    scene.morpher->OnPreDisplay();
    scene.morpher->Update(1.0f);
    EXPECT_FALSE(scene.morpher->NeedsMorph());
    scene.morpher->SetAlwaysUpdate(true);
    scene.morpher->Update(1.0f);
    EXPECT_TRUE(scene.morpher->NeedsMorph());
}

TEST(GeomMorpherControllerTest, SlotsAreFoundByTargetNameIgnoringCase)
{
    MorphScene scene(3, MorphTargets(3, 3, false));
    EXPECT_EQ(scene.morpher->GetInterpolatorCount(), 3);
    EXPECT_EQ(scene.morpher->GetInterpolatorIndex("TARGET2"), 2);
    EXPECT_EQ(scene.morpher->GetInterpolatorIndex(nullptr), NiInterpController::InvalidIndex);
    EXPECT_EQ(scene.morpher->GetInterpolatorIndex("other"), NiInterpController::InvalidIndex);
    EXPECT_STREQ(scene.morpher->GetInterpolatorID(1), "Target1");
    scene.morpher->RecomputeKeyTimeRange();
    // With no interpolators the range stays inverted, from FLT_MAX to -FLT_MAX, where a
    // single-interpolator controller gives 0 to 0.
    EXPECT_EQ(scene.morpher->GetBeginKeyTime(), FLT_MAX);
    EXPECT_EQ(scene.morpher->GetEndKeyTime(), -FLT_MAX);

    // New data resizes the slots. With no targets there are none, and index 0 is then out of range
    // and gives null.
    scene.morpher->SetMorphData(new NiMorphData(0, 3, false), false);
    EXPECT_EQ(scene.morpher->GetInterpolatorCount(), 0);
    EXPECT_EQ(scene.morpher->GetInterpolator(0), nullptr);
}

TEST(GeomMorpherControllerTest, StreamKeepsFlagsDataAndInterpolators)
{
    EnsureAnimationStarted();
    NiGeomMorpherControllerPtr morpher = new NiGeomMorpherController;
    morpher->SetMorphData(MorphTargets(2, 3, false), false);
    // Slot 0 is left empty, so the stream has to keep a null link next to a real one.
    morpher->SetInterpolator(new NiFloatInterpolator(0.25f), 1);
    morpher->SetMorpherFlags(1);
    NiObjectPtr loaded = AnimationRoundTrip(morpher);
    auto* typed = NiDynamicCast<NiGeomMorpherController>(loaded.Get());
    ASSERT_NE(typed, nullptr);
    EXPECT_TRUE(morpher->IsEqual(typed));
    EXPECT_EQ(typed->GetMorpherFlags(), 1);
}
