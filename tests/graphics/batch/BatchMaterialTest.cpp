/*
 * Checks when two shapes count as having the same batch material and how the batching switches
 * step through their modes. The material tests build one-triangle shapes that differ in a single
 * respect, wrap each in a batch material and compare the pair. The switch test follows one object
 * through a full cycle.
 */
#include "graphics/batch/BatchMaterial.h"
#include "graphics/batch/BatchSwitches.h"

#include "engine/main/geometry/NiTriShape.h"
#include "engine/main/geometry/NiTriShapeData.h"
#include "engine/main/object/NiMainLibrary.h"
#include "engine/main/properties/NiMaterialProperty.h"
#include "engine/main/properties/NiPropertySet.h"
#include "engine/main/properties/NiTexturingProperty.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

class BatchMaterialTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { NiMainLibrary::Startup(); }

    // A one-triangle shape with a material of that diffuse red.
    static NiRefPtr<NiTriShape> Shape(float red, uint16_t textureSets = 0)
    {
        std::unique_ptr<NiPoint3[]> vertices(new NiPoint3[3]{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
        std::unique_ptr<uint16_t[]> list(new uint16_t[3]{0, 1, 2});
        // The array holds three zeroed pairs for each texture set and is null for no sets, so it
        // agrees with the count passed beside it.
        std::unique_ptr<NiTexCoordPair[]> uv(textureSets ? new NiTexCoordPair[3 * textureSets]()
                                                         : nullptr);
        NiRefPtr<NiTriShapeData> data =
            new NiTriShapeData(3, std::move(vertices), nullptr, nullptr, std::move(uv), textureSets,
                               0, 1, std::move(list));
        NiRefPtr<NiTriShape> shape = new NiTriShape(data);
        NiRefPtr<NiMaterialProperty> material = new NiMaterialProperty;
        material->SetDiffuseColor(NiColor(red, 0.5f, 0.5f));
        shape->AttachProperty(material);
        // Has to follow the attachment, since it gathers the attached properties into the state
        // that is looked up later.
        shape->RefreshPropertyStates();
        return shape;
    }
};

TEST_F(BatchMaterialTest, ColoursWithinOneStepOf256ShareAMaterialAndTwoStepsDoNot)
{
    // In steps of 1/256 the reds are 128, 129 and 130, all exact as floats, so rounding cannot
    // blur the limit: a difference of 1 matches and 2 does not.
    const NiRefPtr<NiTriShape> base = Shape(0.5f);
    const NiRefPtr<NiTriShape> near = Shape(0.5f + 1.0f / 256.0f);
    const NiRefPtr<NiTriShape> far = Shape(0.5f + 2.0f / 256.0f);
    EXPECT_TRUE(BatchMaterial(*base, 0).Matches(BatchMaterial(*near, 0)));
    EXPECT_FALSE(BatchMaterial(*base, 0).Matches(BatchMaterial(*far, 0)));
}

TEST_F(BatchMaterialTest, AlphaTextureSetsAndPropertiesMustAgree)
{
    const NiRefPtr<NiTriShape> base = Shape(0.5f);
    // The same shape on both sides, so only the second argument can cause the mismatch.
    EXPECT_FALSE(BatchMaterial(*base, 0).Matches(BatchMaterial(*base, 1)));
    const NiRefPtr<NiTriShape> textured = Shape(0.5f, 1);
    EXPECT_FALSE(BatchMaterial(*base, 0).Matches(BatchMaterial(*textured, 0)));

    // Every type has a default property; a texturing of its own, named,
    // differs from it.
    const NiRefPtr<NiTriShape> extra = Shape(0.5f);
    NiRefPtr<NiTexturingProperty> texturing = new NiTexturingProperty;
    texturing->SetName("wood");
    extra->AttachProperty(texturing);
    // Needed again because the texturing was attached after Shape had already refreshed the state.
    extra->RefreshPropertyStates();
    EXPECT_FALSE(BatchMaterial(*base, 0).Matches(BatchMaterial(*extra, 0)));

    const NiRefPtr<NiTriShape> named = Shape(0.5f);
    // Renames the material in place, so no refresh is needed. The colours stay equal and the name
    // alone separates the two.
    named->GetPropertyState()->GetProperty(NiProperty::MATERIAL)->SetName("gold");
    EXPECT_FALSE(BatchMaterial(*base, 0).Matches(BatchMaterial(*named, 0)));
}

TEST(BatchSwitchesTest, TheToggleCyclesThroughTheThreeModes)
{
    BatchSwitches switches;
    // Cleared by hand to show which step sets it: the first toggle leaves it false, the next two
    // set it.
    switches.rebuild = false;
    EXPECT_EQ(std::u16string(switches.Toggle()), u"batching (states only)");
    EXPECT_TRUE(switches.batching);
    EXPECT_FALSE(switches.welding);
    EXPECT_FALSE(switches.rebuild);
    EXPECT_EQ(std::u16string(switches.Toggle()), u"no batching");
    EXPECT_FALSE(switches.batching);
    // Welding is already on again while batching is off, so the last step only has to turn
    // batching back on.
    EXPECT_TRUE(switches.welding);
    EXPECT_TRUE(switches.rebuild);
    switches.rebuild = false;
    EXPECT_EQ(std::u16string(switches.Toggle()), u"full batching");
    EXPECT_TRUE(switches.batching && switches.welding && switches.rebuild);
}

} // namespace
