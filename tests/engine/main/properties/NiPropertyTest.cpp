/*
 * Covers the property classes: defaults, type codes, material numbering, debug text, saving and
 * loading, cloning, and the set that holds one property per type. The widest test changes
 * properties away from their defaults, sends them through a stream and a clone, and compares the
 * results with IsEqual. That comparison would prove little on default objects, so it also checks
 * that the changed ones differ from the default of their type. The remaining tests look at sharing
 * and reference counts in the property set, at controller updates and at the copying of renderer
 * data.
 */
#include "engine/main/SceneTestSupport.h"
#include "engine/main/TestObjects.h"

#include "engine/main/object/NiCloneContext.h"
#include "engine/main/properties/NiAlphaProperty.h"
#include "engine/main/properties/NiDitherProperty.h"
#include "engine/main/properties/NiFogProperty.h"
#include "engine/main/properties/NiMaterialProperty.h"
#include "engine/main/properties/NiPropertySet.h"
#include "engine/main/properties/NiRendererSpecificProperty.h"
#include "engine/main/properties/NiShadeProperty.h"
#include "engine/main/properties/NiSpecularProperty.h"
#include "engine/main/properties/NiStencilProperty.h"
#include "engine/main/properties/NiVertexColorProperty.h"
#include "engine/main/properties/NiWireframeProperty.h"
#include "engine/main/properties/NiZBufferProperty.h"
#include "engine/main/stream/NiSceneStream.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace {
class NiPropertyTest : public testing::Test
{
protected:
    void SetUp() override { EnsureEngineStarted(); }
};

// Collects the object's debug lines and looks for one that equals the given text in full; a
// partial match does not count, so spacing and number format matter.
bool HasLine(const NiObject& object, const std::string& line)
{
    NiDebugStrings lines;
    object.GetDebugStrings(lines);
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}
} // namespace

TEST_F(NiPropertyTest, DefaultsAndTypeCodes)
{
    NiRefPtr<NiAlphaProperty> alpha = new NiAlphaProperty;
    EXPECT_EQ(alpha->GetFlags(), 0x00EC);
    EXPECT_FALSE(alpha->GetAlphaBlending());
    EXPECT_EQ(alpha->GetSrcBlendMode(), NiAlphaProperty::ALPHA_SRCALPHA);
    EXPECT_EQ(alpha->GetDestBlendMode(), NiAlphaProperty::ALPHA_INVSRCALPHA);
    EXPECT_FALSE(alpha->GetAlphaTesting());
    EXPECT_EQ(alpha->GetTestMode(), NiAlphaProperty::TEST_ALWAYS);

    NiRefPtr<NiStencilProperty> stencil = new NiStencilProperty;
    EXPECT_EQ(stencil->GetStencilFunction(), NiStencilProperty::TEST_GREATER);
    EXPECT_EQ(stencil->GetStencilMask(), 0xFFFFFFFFu);
    EXPECT_EQ(stencil->GetStencilPassAction(), NiStencilProperty::ACTION_INCREMENT);

    NiRefPtr<NiZBufferProperty> z = new NiZBufferProperty;
    EXPECT_TRUE(z->GetZBufferTest());
    EXPECT_TRUE(z->GetZBufferWrite());
    EXPECT_EQ(z->GetTestFunction(), NiAlphaProperty::TEST_LESSEQUAL);

    NiRefPtr<NiShadeProperty> shade = new NiShadeProperty;
    EXPECT_TRUE(shade->GetSmooth());
    NiRefPtr<NiVertexColorProperty> colors = new NiVertexColorProperty;
    EXPECT_EQ(colors->GetLightingMode(), NiVertexColorProperty::LIGHTING_E_A_D);
    NiRefPtr<NiFogProperty> fog = new NiFogProperty;
    EXPECT_EQ(fog->GetDepth(), 1.0f);

    // The codes are written as plain numbers so that a reordered enumeration fails here. Several
    // rows create their property in place, with nothing owning it until the loop below takes hold
    // of it.
    const struct
    {
        NiProperty* property;
        uint32_t type;
    } types[] = {
        {alpha, 0},
        {new NiDitherProperty, 1},
        {fog, 2},
        {new NiMaterialProperty, 3},
        {new NiRendererSpecificProperty, 4},
        {shade, 5},
        {new NiSpecularProperty, 6},
        {stencil, 7},
        {colors, 9},
        {new NiWireframeProperty, 10},
        {z, 11},
    };
    for (const auto& t : types)
    {
        // Takes a reference for the length of the pass. A property created in the table goes from
        // 0 to 1 and is destroyed when hold ends, so its table pointer must not be used after
        // that; alpha, fog and the others with an outer owner live on.
        NiPropertyPtr hold = t.property;
        EXPECT_EQ(t.property->Type(), t.type) << t.property->GetClassName();
    }
}

TEST_F(NiPropertyTest, MaterialIndicesAreConsecutiveAndCopiesGetNewOnes)
{
    NiRefPtr<NiMaterialProperty> first = new NiMaterialProperty;
    NiRefPtr<NiMaterialProperty> second = new NiMaterialProperty;
    // Holds only while no other material is created between the two, since the numbers come from
    // one running sequence. The test compares relative values because earlier tests may have used
    // up some numbers.
    EXPECT_EQ(second->GetIndex(), first->GetIndex() + 1);
    EXPECT_GE(first->GetIndex(), 2);
    // Revision and alpha are both changed to show that a copy treats them differently: alpha stays
    // 0.5, but the revision starts again at 1 instead of 9.
    first->SetRevisionID(9);
    first->SetAlpha(0.5f);
    NiRefPtr<NiObject> copy = first->Clone();
    auto* material = static_cast<NiMaterialProperty*>(copy.Get());
    // If first has index n, second has n + 1 and the copy n + 2: cloning draws a new number from
    // the same sequence.
    EXPECT_EQ(material->GetIndex(), second->GetIndex() + 1);
    EXPECT_EQ(material->GetRevisionID(), 1u);
    EXPECT_EQ(material->GetAlpha(), 0.5f);
    EXPECT_TRUE(material->IsEqual(first)); // the index is not compared
}

TEST_F(NiPropertyTest, EnumeratedDebugText)
{
    NiRefPtr<NiStencilProperty> stencil = new NiStencilProperty;
    // Moves the function away from its default, TEST_GREATER, so the text has to follow the
    // current value.
    stencil->SetStencilFunction(NiStencilProperty::TEST_NEVER);
    NiRefPtr<NiAlphaProperty> alpha = new NiAlphaProperty;
    EXPECT_TRUE(HasLine(*stencil, "m_eTest = TEST_NEVER"));
    EXPECT_TRUE(HasLine(*alpha, "m_eTestMode = TEST_ALWAYS"));
    EXPECT_TRUE(HasLine(*alpha, "m_eSrcBlend = ALPHA_SRCALPHA"));
    EXPECT_TRUE(HasLine(*alpha, "m_eDestBlend = ALPHA_INVSRCALPHA"));
    EXPECT_TRUE(HasLine(*alpha, "--- NiAlphaProperty ---"));
    EXPECT_TRUE(HasLine(*stencil, "m_ePassAct = ACTION_INCREMENT"));
    EXPECT_TRUE(HasLine(*stencil, "m_eDrawMode = DRAW_CCW_OR_BOTH"));
    // The temporary lives until the end of the full expression, long enough for HasLine to read
    // it. It sits on the stack, so no NiRefPtr may ever take hold of it: the last release would
    // delete it.
    EXPECT_TRUE(HasLine(NiFogProperty(), "Function = FOG_Z_LINEAR"));
    EXPECT_TRUE(HasLine(NiFogProperty(), "Color = (0.000,0.000,0.000)"));
    EXPECT_TRUE(HasLine(NiMaterialProperty(), "m_diff = (0.500,0.500,0.500)"));
    EXPECT_TRUE(HasLine(NiVertexColorProperty(), "m_eLighting = LIGHTING_E_A_D"));
    EXPECT_TRUE(HasLine(NiZBufferProperty(), "m_eTest = TEST_LESSEQUAL"));
    EXPECT_TRUE(HasLine(NiShadeProperty(), "m_bSmooth = true"));
    EXPECT_TRUE(HasLine(NiWireframeProperty(), "m_bWireframe = false"));
}

// Each property is put into the vector as soon as it is set up, and the vector's reference keeps
// it alive for the loop. All but the renderer specific one get at least one value that differs
// from the default, because a stream that dropped the value would otherwise go unnoticed.
TEST_F(NiPropertyTest, EveryPropertyRoundTripsAndCopies)
{
    std::vector<NiPropertyPtr> properties;
    auto* alpha = new NiAlphaProperty;
    alpha->SetAlphaTesting(true);
    alpha->SetTestMode(NiAlphaProperty::TEST_GREATEREQUAL);
    alpha->SetTestRef(77);
    alpha->SetNoSorter(true);
    properties.emplace_back(alpha);
    auto* dither = new NiDitherProperty;
    dither->SetDithering(true);
    properties.emplace_back(dither);
    auto* fog = new NiFogProperty;
    fog->SetFog(true);
    fog->SetDepth(0.25f);
    properties.emplace_back(fog);
    auto* material = new NiMaterialProperty;
    material->SetEmittance(NiColor(0.1f, 0.2f, 0.3f));
    properties.emplace_back(material);
    // Nothing is set on this one, which is why the loop leaves it out of the comparison with the
    // default.
    properties.emplace_back(new NiRendererSpecificProperty);
    auto* shade = new NiShadeProperty;
    shade->SetSmooth(false);
    properties.emplace_back(shade);
    auto* specular = new NiSpecularProperty;
    specular->SetSpecular(true);
    properties.emplace_back(specular);
    auto* stencil = new NiStencilProperty;
    stencil->SetStencilOn(true);
    stencil->SetStencilReference(3);
    stencil->SetDrawMode(NiStencilProperty::DRAW_BOTH);
    stencil->SetStencilFailAction(NiStencilProperty::ACTION_INVERT);
    properties.emplace_back(stencil);
    auto* colors = new NiVertexColorProperty;
    colors->SetSourceMode(NiVertexColorProperty::SOURCE_AMB_DIFF);
    colors->SetFlags(0x0123);
    properties.emplace_back(colors);
    auto* wireframe = new NiWireframeProperty;
    wireframe->SetWireframe(true);
    wireframe->SetName("wire");
    properties.emplace_back(wireframe);
    auto* z = new NiZBufferProperty;
    z->SetZBufferWrite(false);
    z->SetTestFunction(NiAlphaProperty::TEST_NEVER);
    properties.emplace_back(z);

    for (const NiPropertyPtr& property : properties)
    {
        NiRefPtr<NiObject> loaded = RoundTrip(property);
        ASSERT_NE(loaded, nullptr) << property->GetClassName();
        EXPECT_TRUE(loaded->IsEqual(property)) << property->GetClassName();
        // Equality is checked above; this makes sure that loading rebuilt the same class and not
        // merely a base of it.
        EXPECT_TRUE(NiClassRecord::IsExactKindOf(*property->GetClassRecord(), loaded))
            << property->GetClassName();
        NiCloneContext context;
        // Keeps the name "wire" on the wireframe's copy. The default mode drops names, and the
        // copy would then differ from its source.
        context.m_eNameCopyMode = NiCloneContext::COPY_EXACT;
        NiRefPtr<NiObject> copy = property->Clone(context);
        EXPECT_NE(copy.Get(), property.Get()) << property->GetClassName();
        EXPECT_TRUE(copy->IsEqual(property)) << property->GetClassName();
        if (property->Type() != NiProperty::RENDERER_SPECIFIC)
        {
            // Guards the setup above: if a property still equalled its default, the two equality
            // checks would pass even when its settings were lost.
            EXPECT_FALSE(property->IsEqual(NiProperty::GetDefaultProperty(property->Type())))
                << property->GetClassName();
        }
    }
}

TEST_F(NiPropertyTest, PropertySetStartsWithTheDefaultsAndReplacesByType)
{
    NiRefPtr<NiPropertySet> set = new NiPropertySet;
    for (uint32_t type = 0; type < NiProperty::MAX_TYPES; ++type)
    {
        // Compares pointers: a new set refers to the shared default objects themselves and not to
        // copies of them.
        EXPECT_EQ(set->GetProperty(type), NiProperty::GetDefaultProperty(type)) << type;
        // The texturing slot is held only to whatever GetDefaultProperty returns for it, which may
        // be null.
        if (type != NiProperty::TEXTURING)
        {
            ASSERT_NE(set->GetProperty(type), nullptr) << type;
            EXPECT_EQ(set->GetProperty(type)->Type(), type);
        }
    }
    NiRefPtr<NiWireframeProperty> first = new NiWireframeProperty;
    NiRefPtr<NiWireframeProperty> second = new NiWireframeProperty;
    // SetProperty takes no slot number; the property's own type selects the slot, so the second
    // call replaces the first.
    set->SetProperty(first);
    set->SetProperty(second);
    EXPECT_EQ(set->GetProperty(NiProperty::WIREFRAME), second.Get());
    // Back to 1 shows that the set released its reference when the property was replaced.
    EXPECT_EQ(first->GetRefCount(), 1u);
    NiRefPtr<NiPropertySet> copy = new NiPropertySet(*set);
    EXPECT_EQ(copy->GetProperty(NiProperty::WIREFRAME), second.Get());
    // The three owners are the local pointer, set and copy. Copying a set shares its properties
    // and does not clone them.
    EXPECT_EQ(second->GetRefCount(), 3u);
    // A type number beyond the last slot gives null.
    EXPECT_EQ(set->GetProperty(99), nullptr);
}

TEST_F(NiPropertyTest, UpdateRunsEveryController)
{
    NiRefPtr<NiAlphaProperty> alpha = new NiAlphaProperty;
    auto* a = new TestController;
    auto* b = new TestController;
    for (TestController* controller : {a, b})
    {
        controller->SetKeyTimes(0, 10);
        // Setting the target is the only link made between controller and property. Both
        // controllers are updated below, so the second does not push out the first.
        controller->SetTarget(alpha);
    }
    // Time 4 lies inside the key range 0 to 10, so the scaled time comes out as 4 as well.
    alpha->Update(4.0f);
    EXPECT_EQ(a->m_fLastScaled, 4.0f);
    EXPECT_EQ(b->m_fLastScaled, 4.0f);
}

TEST_F(NiPropertyTest, RendererSpecificDataIsCopied)
{
    struct Data : NiRendererSpecificProperty::Data
    {
        explicit Data(int v) : value(v) {}
        std::unique_ptr<NiRendererSpecificProperty::Data> Copy() const override
        {
            // Adding one makes the copy visible: 1 becomes 2 after one copy, stays 1 if the data
            // were shared, and would be 3 after two copies.
            return std::make_unique<Data>(value + 1);
        }
        int value;
    };
    NiRefPtr<NiRendererSpecificProperty> property = new NiRendererSpecificProperty;
    property->SetData(std::make_unique<Data>(1));
    NiRefPtr<NiObject> copy = property->Clone();
    auto* data =
        static_cast<Data*>(static_cast<NiRendererSpecificProperty*>(copy.Get())->GetData());
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->value, 2);
}
