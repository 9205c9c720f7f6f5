/*
 * Feeds property controllers values known in advance and checks what reaches the material, light,
 * node, texture map or geometry they are bound to. Several tests go through DriveController, which
 * binds a controller and runs one update, after which the test reads the target object back. The
 * UV test calls the update and pre-display steps itself, because its result lands in vertex data.
 * Tests that stream or clone a controller, or that depend on the binding hook, call
 * EnsureAnimationStarted before they create one.
 */
#include "engine/animation/AnimationTestSupport.h"

#include "engine/animation/controllers/NiGeomMorpherController.h"
#include "engine/animation/controllers/properties/NiAlphaController.h"
#include "engine/animation/controllers/properties/NiFlipController.h"
#include "engine/animation/controllers/properties/NiLightColorController.h"
#include "engine/animation/controllers/properties/NiMaterialColorController.h"
#include "engine/animation/controllers/properties/NiTextureTransformController.h"
#include "engine/animation/controllers/properties/NiUVController.h"
#include "engine/animation/controllers/properties/NiVisController.h"
#include "engine/main/geometry/NiGeometryData.h"
#include "engine/main/geometry/NiTriShape.h"
#include "engine/main/image/NiPixelData.h"
#include "engine/main/properties/NiMaterialProperty.h"
#include "engine/main/properties/NiTextureTransform.h"
#include "engine/main/scene/NiNode.h"
#include "engine/main/scene/lights/NiPointLight.h"
#include "engine/main/texture/NiSourceTexture.h"

#include <gtest/gtest.h>

namespace {
// Drives a controller with a constant interpolator at a fresh time.
template <class Controller, class Interpolator, class Value>
void DriveController(Controller& controller, NiObjectNET* target, const Value& value)
{
    // The interpolator, target and time range must all be in place before Update, which is the
    // single call here that makes the controller write its value.
    controller.SetInterpolator(new Interpolator(value), 0);
    controller.SetTarget(target);
    controller.SetKeyTimes(0.0f, 100.0f);
    // Each template instantiation has its own counter, which outlives the call. The first update
    // runs at 2, the next at 3, so a second controller of the same type on the same target still
    // gets a new time. These times have to stay inside the 0 to 100 range set above.
    static float time = 1.0f;
    controller.Update(time += 1.0f);
}

// Every call passes pixel data of its own, so that slots filled by separate calls can be told
// apart when the tests compare texture pointers.
NiRefPtr<NiTexture> FlipTexture()
{
    return NiSourceTexture::Create(new NiPixelData(2, 2, NiPixelLayout::RGB24, 1));
}
} // namespace

TEST(PropertyControllerTest, ColoursAreClampedAlphaIsNot)
{
    NiRefPtr<NiMaterialProperty> material = new NiMaterialProperty;
    NiMaterialColorControllerPtr colour = new NiMaterialColorController;
    colour->SetTargetColor(NiMaterialColorController::SPEC);
    // Read before the drive, so that the check below proves one colour write raises the revision
    // by exactly one, not once per channel.
    const uint32_t revision = material->GetRevisionID();
    // One value covers three cases: 1.5 is cut to 1, -0.2 is raised to 0, and 0.5 is inside the
    // range and passes unchanged.
    DriveController<NiMaterialColorController, NiPoint3Interpolator>(*colour, material,
                                                                     NiPoint3(1.5f, -0.2f, 0.5f));
    EXPECT_EQ(material->GetSpecularColor(), NiColor(1.0f, 0.0f, 0.5f));
    EXPECT_EQ(material->GetRevisionID(), revision + 1);
    EXPECT_STREQ(colour->GetControllerID(), "SPEC");
    // NoColorBit selects no colour, so there is no name to return and the ID is a null pointer.
    // Callers have to check for null before using it as a string.
    colour->SetTargetColor(NiMaterialColorController::NoColorBit);
    EXPECT_EQ(colour->GetControllerID(), nullptr);

    NiAlphaControllerPtr alpha = new NiAlphaController;
    // The same 1.5 that was cut to 1 as a colour channel must arrive here whole.
    DriveController<NiAlphaController, NiFloatInterpolator>(*alpha, material, 1.5f);
    EXPECT_EQ(material->GetAlpha(), 1.5f);
}

TEST(PropertyControllerTest, AmbientLightColourBlackensDiffuseAndSpecular)
{
    NiRefPtr<NiPointLight> light = new NiPointLight;
    // Starting from white makes the black diffuse result below meaningful: it can only come from
    // the controller's write.
    light->SetDiffuseColor(NiColor(1, 1, 1));
    NiLightColorControllerPtr controller = new NiLightColorController;
    controller->SetAmbient(true);
    DriveController<NiLightColorController, NiPoint3Interpolator>(*controller, light,
                                                                  NiPoint3(0.2f, 0.2f, 0.2f));
    EXPECT_EQ(light->GetAmbientColor(), NiColor(0.2f, 0.2f, 0.2f));
    EXPECT_EQ(light->GetDiffuseColor(), NiColor(0, 0, 0));
    EXPECT_EQ(light->GetSpecularColor(), NiColor(0, 0, 0));
    EXPECT_STREQ(controller->GetControllerID(), "Ambient");
}

TEST(PropertyControllerTest, VisibilityHidesAndShows)
{
    NiRefPtr<NiNode> node = new NiNode;
    NiVisControllerPtr controller = new NiVisController;
    // The flag is the inverse of the value: 0 means not visible and sets AppCulled, 1 clears it.
    DriveController<NiVisController, NiBoolInterpolator>(*controller, node, uint8_t(0));
    EXPECT_TRUE(node->GetAppCulled());
    // The first controller stays bound to the node, but DriveController updates just the one it is
    // given, so the last value written is the 1 from this controller.
    NiVisControllerPtr show = new NiVisController;
    DriveController<NiVisController, NiBoolInterpolator>(*show, node, uint8_t(1));
    EXPECT_FALSE(node->GetAppCulled());
}

TEST(PropertyControllerTest, FlipValueChoosesTheTextureOfTheAffectedMap)
{
    struct Case
    {
        float value;
        uint32_t textures;
        uint32_t index;
    };
    // The value is cut to a whole number with a small tolerance below the next one: 2.99 counts as
    // 3, while 2.98 gives 2. The result is then held inside the texture list. With three textures
    // 7 gives the last index, 2, where wrapping round would give 1, and -3 gives 0.
    for (const Case& c :
         {Case{2.99f, 4, 3}, Case{2.98f, 4, 2}, Case{7.0f, 3, 2}, Case{-3.0f, 3, 0}})
    {
        NiRefPtr<NiTexturingProperty> property = new NiTexturingProperty;
        // No affected map is set on the flip controller in this loop, so the checks also rely on
        // map 0 being its default.
        property->SetMap(0, std::make_unique<NiTexturingProperty::Map>());
        NiFlipControllerPtr flip = new NiFlipController;
        for (uint32_t i = 0; i < c.textures; ++i)
        {
            flip->SetTexture(FlipTexture(), i);
        }
        DriveController<NiFlipController, NiFloatInterpolator>(*flip, property, c.value);
        EXPECT_EQ(flip->GetCurrentIndex(), c.index) << c.value;
        // Compares pointers: the map must refer to the very texture held in the chosen slot, not
        // to an equal one.
        EXPECT_EQ(property->GetMap(0)->m_spTexture, flip->GetTexture(c.index)) << c.value;
    }

    NiRefPtr<NiTexturingProperty> property = new NiTexturingProperty;
    for (uint32_t i = 0; i < 3; ++i)
    {
        property->PutShaderMap(i, new NiTexturingProperty::ShaderMap);
    }
    NiFlipControllerPtr flip = new NiFlipController;
    // Affected map 1026 must land on shader map 2, a difference of 1024. Shader map 1 is checked
    // to still be empty, which would catch an index that is off by one. The controller ID prints
    // the full 1026, not the reduced index.
    flip->SetAffectedMap(1026);
    flip->SetTexture(FlipTexture(), 0);
    DriveController<NiFlipController, NiFloatInterpolator>(*flip, property, 0.0f);
    EXPECT_EQ(property->GetShaderMap(2)->m_spTexture, flip->GetTexture(0));
    EXPECT_EQ(property->GetShaderMap(1)->m_spTexture, nullptr);
    EXPECT_STREQ(flip->GetControllerID(), "1026");
}

TEST(PropertyControllerTest, FlipTexturesStreamWithTheirPropertyAndAClonePointsAtTheSameOnes)
{
    EnsureAnimationStarted();
    NiRefPtr<NiTexturingProperty> property = new NiTexturingProperty;
    NiFlipControllerPtr flip = new NiFlipController;
    flip->SetAffectedMap(2);
    flip->SetTexture(FlipTexture(), 0);
    flip->SetTexture(FlipTexture(), 1);
    flip->SetInterpolator(new NiFloatInterpolator(1.0f), 0);
    // Binding is what makes the controller reachable from the property, so saving or cloning the
    // property takes the controller and its textures along.
    flip->SetTarget(property);

    const std::vector<char> saved = AnimationSaveBytes(property);
    // This reference keeps the loaded objects alive. The raw pointers taken from it below are
    // valid only as long as it is.
    NiObjectPtr loaded = AnimationRoundTrip(property);
    auto* loadedProperty = NiDynamicCast<NiTexturingProperty>(loaded.Get());
    ASSERT_NE(loadedProperty, nullptr);
    auto* loadedFlip = NiDynamicCast<NiFlipController>(loadedProperty->GetControllers());
    ASSERT_NE(loadedFlip, nullptr);
    ASSERT_EQ(loadedFlip->GetTextureCount(), 2u);
    // Two slots that held separate textures must not collapse into one object on loading.
    EXPECT_NE(loadedFlip->GetTexture(0), loadedFlip->GetTexture(1));
    EXPECT_EQ(AnimationSaveBytes(loadedProperty), saved);

    NiObjectPtr clone = property->Clone();
    auto* copy = NiDynamicCast<NiFlipController>(
        NiDynamicCast<NiTexturingProperty>(clone.Get())->GetControllers());
    ASSERT_NE(copy, nullptr);
    // Cloning differs from streaming: the copied controller is a new object, but its slots point
    // at the original's textures, as the pointer check on slot 1 shows.
    EXPECT_TRUE(flip->IsEqual(copy));
    ASSERT_EQ(copy->GetTextureCount(), 2u);
    EXPECT_EQ(copy->GetTexture(1), flip->GetTexture(1));
}

TEST(PropertyControllerTest, TextureTransformIsCreatedBeforeItsComponentIsWritten)
{
    NiRefPtr<NiTexturingProperty> property = new NiTexturingProperty;
    // The map is new and gets no transform here, so the controller has to create one before it can
    // write a component.
    property->SetMap(1, std::make_unique<NiTexturingProperty::Map>());
    NiTextureTransformControllerPtr controller = new NiTextureTransformController;
    controller->SetAffectedMap(false, 1, NiTextureTransformController::TT_SCALE_V);
    DriveController<NiTextureTransformController, NiFloatInterpolator>(*controller, property, 3.0f);
    const NiTextureTransform* transform = property->GetMap(1)->m_pkTextureTransform.get();
    ASSERT_NE(transform, nullptr);
    // Only the V scale is driven. The U scale of 1 and the centre of 0.5 show that the new
    // transform starts with usable defaults rather than zeros.
    EXPECT_EQ(transform->m_afScale[0], 1.0f);
    EXPECT_EQ(transform->m_afScale[1], 3.0f);
    EXPECT_EQ(transform->m_afCenter[0], 0.5f);
    // The ID joins the three arguments of SetAffectedMap: 0 for false, the map index 1, and the
    // name of the component.
    EXPECT_STREQ(controller->GetControllerID(), "0-1-TT_SCALE_V");
    // Starts at 0 so that reading 3 proves the call filled it in from the target.
    float value = 0.0f;
    controller->GetTargetFloatValue(value);
    EXPECT_EQ(value, 3.0f);
}

TEST(PropertyControllerTest, UVScrollAndTileAboutTheTextureCentre)
{
    struct Case
    {
        const char* name;
        float uOffset;
        float uTiling;
        float vTiling;
        NiTexCoordPair second; // the pair of vertex 1, which starts at (1, 1)
    };
    // Tiling scales about 0.5: (1 - 0.5) * 2 + 0.5 = 1.5. An offset is subtracted: 1 - 0.25 =
    // 0.75. Channels without keys act like offset 0 and tiling 1.
    const Case cases[] = {
        {"no keys", 0.0f, 1.0f, 1.0f, {1.0f, 1.0f}},
        {"offset", 0.25f, 1.0f, 1.0f, {0.75f, 1.0f}},
        {"tiling 2", 0.0f, 2.0f, 2.0f, {1.5f, 1.5f}},
        // A tiling of 0 cannot be divided by later: the axis stays.
        {"tiling 0", 0.0f, 0.0f, 2.0f, {1.0f, 1.5f}},
    };
    for (const Case& c : cases)
    {
        NiRefPtr<NiTriShape> shape = AnimTriShape(3, 1);
        NiRefPtr<NiUVData> data = new NiUVData;
        // Two equal keys at the ends of the time range make linear interpolation give the same
        // value at any time between them.
        auto constant = [](float value) {
            return KeysOf<LinearFloatKey>({{0.0f, value}, {10.0f, value}});
        };
        if (std::string(c.name) != "no keys")
        {
            data->GetChannel(NiUVData::U_OFFSET).ReplaceKeys(constant(c.uOffset), 2, KEY_LINEAR);
            data->GetChannel(NiUVData::U_TILING).ReplaceKeys(constant(c.uTiling), 2, KEY_LINEAR);
            data->GetChannel(NiUVData::V_TILING).ReplaceKeys(constant(c.vTiling), 2, KEY_LINEAR);
        }
        NiUVControllerPtr controller = new NiUVController;
        controller->SetUVData(data);
        controller->SetTarget(shape);
        controller->SetKeyTimes(0.0f, 10.0f);
        // The second pass shows that results do not pile up. Were tiling 2 applied to the already
        // tiled 1.5, the coordinate would become 2.5 instead of staying 1.5.
        for (float time : {1.0f, 2.0f})
        {
            controller->Update(time);
            controller->OnPreDisplay();
        }
        const NiTexCoordPair pair = shape->GetModelData()->GetTextureSet(0)[1];
        EXPECT_FLOAT_EQ(pair.u, c.second.u) << c.name;
        EXPECT_FLOAT_EQ(pair.v, c.second.v) << c.name;
        // Once OnPreDisplay has run, no work may be left pending.
        EXPECT_FALSE(controller->NeedsUpdate()) << c.name;
    }
}

TEST(PropertyControllerTest, VertexControllersMakeTheirGeometrysDataVolatile)
{
    // The engine's start-up installs the hook that binding a controller calls.
    EnsureAnimationStarted();
    const struct
    {
        const char* name;
        NiRefPtr<NiTimeController> controller;
        uint16_t consistency;
    } cases[] = {
        {"uv", new NiUVController, NiGeometryData::VOLATILE},
        {"morpher", new NiGeomMorpherController, NiGeometryData::VOLATILE},
        {"visibility", new NiVisController, NiGeometryData::STATIC},
    };
    for (const auto& c : cases)
    {
        NiRefPtr<NiTriShape> shape = AnimTriShape(3, 1);
        // Begins as STATIC with some dirty bits set. Binding may change the consistency part of
        // the flags but has to keep the dirty bits, or pending changes to the geometry would be
        // lost.
        shape->GetModelData()->SetDirtyFlags(NiGeometryData::STATIC | 0x0005);
        c.controller->SetTarget(shape);
        EXPECT_EQ(shape->GetModelData()->GetConsistency(), c.consistency) << c.name;
        EXPECT_EQ(shape->GetModelData()->GetDirtyFlags() & NiGeometryData::DIRTY_MASK, 0x0005)
            << c.name;
    }
}

TEST(PropertyControllerTest, FlipStreamKeepsTheAffectedMap)
{
    EnsureAnimationStarted();
    NiFlipControllerPtr flip = new NiFlipController;
    flip->SetAffectedMap(3);
    // The controller is itself the root of the stream here, with no target, interpolator or
    // textures, so loading has to cope with all of these being absent.
    NiObjectPtr loaded = AnimationRoundTrip(flip);
    auto* typed = NiDynamicCast<NiFlipController>(loaded.Get());
    ASSERT_NE(typed, nullptr);
    EXPECT_TRUE(flip->IsEqual(typed));
    EXPECT_EQ(typed->GetAffectedMap(), 3u);
}
