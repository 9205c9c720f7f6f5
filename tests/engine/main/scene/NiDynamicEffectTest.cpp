/*
 * Checks lights and texture effects: their defaults, the world data an update derives, their links
 * to nodes, and how streaming and cloning treat them. Lights carry an index that grows as they are
 * created, and the effect state set sorts by it, so several tests compare indices instead of
 * pointers. World data and the revision number are read after Update, which is what derives them
 * from the local transform. Links between effects and nodes are kept on both sides, and the tests
 * change one side and read the other.
 */
#include "engine/main/SceneTestSupport.h"
#include "engine/main/scene/NiNode.h"
#include "engine/main/scene/lights/NiAmbientLight.h"
#include "engine/main/scene/lights/NiDirectionalLight.h"
#include "engine/main/scene/lights/NiEffectStateSet.h"
#include "engine/main/scene/lights/NiPointLight.h"
#include "engine/main/scene/lights/NiSpotLight.h"
#include "engine/main/scene/lights/NiTextureEffect.h"
#include "engine/main/stream/NiSceneStream.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {
class NiDynamicEffectTest : public testing::Test
{
protected:
    void SetUp() override { EnsureSceneClassesRegistered(); }
};

// Compares entry by entry within 1e-6, since products of rotations rarely come out bit for bit
// equal. A failure prints the row and column.
void ExpectMatrixNear(const NiRotMatrix& actual, const NiRotMatrix& expected)
{
    for (int r = 0; r < 3; ++r)
    {
        for (int c = 0; c < 3; ++c)
        {
            EXPECT_NEAR(actual.GetEntry(r, c), expected.GetEntry(r, c), 1e-6f) << r << "," << c;
        }
    }
}

// Reduces an effect list to its indices in list order, so that one vector comparison checks
// content, order and absence of duplicates. The list must hold no null entries, as each one is
// dereferenced.
std::vector<int32_t> Indices(const NiEffectStateSet::EffectList& list)
{
    std::vector<int32_t> indices;
    for (const NiDynamicEffect* effect : list)
    {
        indices.push_back(effect->GetIndex());
    }
    return indices;
}
} // namespace

TEST_F(NiDynamicEffectTest, PointLightDefaults)
{
    NiRefPtr<NiPointLight> light = new NiPointLight;
    EXPECT_EQ(light->GetDimmer(), 1.0f);
    EXPECT_EQ(light->GetAmbientColor(), NiColor(1, 1, 1));
    EXPECT_EQ(light->GetDiffuseColor(), NiColor(1, 1, 1));
    EXPECT_EQ(light->GetSpecularColor(), NiColor(1, 1, 1));
    // The three factors start at 0, 1 and 0, so a new light has the linear term alone.
    EXPECT_EQ(light->GetConstantAttenuation(), 0.0f);
    EXPECT_EQ(light->GetLinearAttenuation(), 1.0f);
    EXPECT_EQ(light->GetQuadraticAttenuation(), 0.0f);
    EXPECT_EQ(light->GetRevisionID(), 1u);
    EXPECT_TRUE(light->GetSwitch());
    EXPECT_EQ(light->GetEffectType(), NiDynamicEffect::EFFECT_POINT);
    NiRefPtr<NiPointLight> later = new NiPointLight;
    // A later light has a larger index. The sorting test below relies on this when it treats
    // creation order as the expected order.
    EXPECT_GT(later->GetIndex(), light->GetIndex());
}

TEST_F(NiDynamicEffectTest, WorldDataOfLights)
{
    NiRefPtr<NiSpotLight> spot = new NiSpotLight;
    spot->Update(0.0f);
    // One Update leaves the spot light at revision 3, the directional light at 2 and the ambient
    // light at 1, so the step depends on the kind of light. The exact numbers are checked, and an
    // additional bump in an update would fail here.
    EXPECT_EQ(spot->GetRevisionID(), 3u);

    NiRefPtr<NiDirectionalLight> directional = new NiDirectionalLight;
    // Read by rows, the first column of this matrix is (0, -1, 0). That is the image of the x
    // axis, and it is the world direction expected below.
    directional->SetRotate(NiRotMatrix(0, 1, 0, -1, 0, 0, 0, 0, 1));
    directional->Update(0.0f);
    EXPECT_EQ(directional->GetWorldDirection(), NiPoint3(0, -1, 0));
    EXPECT_EQ(directional->GetRevisionID(), 2u);

    NiRefPtr<NiAmbientLight> ambient = new NiAmbientLight;
    ambient->Update(0.0f);
    EXPECT_EQ(ambient->GetRevisionID(), 1u);
}

TEST_F(NiDynamicEffectTest, TextureEffectWorldProjection)
{
    NiRefPtr<NiTextureEffect> sphere = new NiTextureEffect;
    sphere->SetTextureCoordGen(NiTextureEffect::SPHERE_MAP);
    sphere->Update(0.0f);
    // Read by rows, the matrix and this translation give u = 0.5 z + 0.5 and v = -0.5 y + 0.5.
    // Components from -1 to 1 thus land in 0 to 1: z = 1 gives u = 1, y = 1 gives v = 0.
    EXPECT_EQ(sphere->GetWorldProjectionTranslation(), NiPoint3(0.5f, 0.5f, 0));
    ExpectMatrixNear(sphere->GetWorldProjectionMatrix(),
                     NiRotMatrix(0, 0, 0.5f, 0, -0.5f, 0, 0, 0, 0));

    // No coordinate mode is set, so this part depends on WORLD_PARALLEL being the default; the
    // debug text test sees the same default.
    NiRefPtr<NiTextureEffect> parallel = new NiTextureEffect;
    // Nine different values, so a transposed matrix or a product in the wrong order cannot pass by
    // symmetry.
    const NiRotMatrix model(1, 2, 3, 4, 5, 6, 7, 8, 9);
    parallel->SetModelProjectionMatrix(model);
    parallel->SetModelProjectionTranslation(NiPoint3(1, 1, 1));
    NiRotMatrix turn;
    turn.SetRotationX(0.3f);
    parallel->SetRotate(turn);
    parallel->SetScale(2.0f);
    parallel->SetTranslate(NiPoint3(0, 0, 4));
    parallel->SetModelClippingPlane(NiPlaneEq(NiPoint3(0, 0, 1), 1.0f));
    parallel->Update(0.0f);
    // World to model undoes the effect's own transform: the transpose undoes the rotation and 0.5
    // undoes the scale of 2. The model projection is applied after that, hence on the left.
    const NiRotMatrix expected = (model * turn.Transpose()) * 0.5f;
    ExpectMatrixNear(parallel->GetWorldProjectionMatrix(), expected);
    // The effect's position is taken out in projected space, so the world matrix, not the model
    // matrix, multiplies (0, 0, 4).
    const NiPoint3 translation = NiPoint3(1, 1, 1) - expected * NiPoint3(0, 0, 4);
    EXPECT_NEAR(parallel->GetWorldProjectionTranslation().z, translation.z, 1e-5f);
    const NiPoint3 normal = turn * NiPoint3(0, 0, 1);
    // The plane constant 1 grows with the scale to 2, then moves by the dot product of the turned
    // normal and the translation. With normal.z = cos 0.3, about 0.955, that is 2 + 3.82 = 5.82.
    EXPECT_NEAR(parallel->GetWorldClippingPlane().m_fConstant, 2.0f + normal.z * 4.0f, 1e-5f);
    EXPECT_EQ(parallel->GetRevisionID(), 2u);
}

TEST_F(NiDynamicEffectTest, EffectStateKeepsLightsSortedAndUnique)
{
    NiRefPtr<NiPointLight> lights[3] = {new NiPointLight, new NiPointLight, new NiPointLight};
    NiRefPtr<NiEffectStateSet> state = new NiEffectStateSet;
    // Added in the order 2, 0, 1, then 1 again and a null. The list must come out as 0, 1, 2:
    // sorted on insertion, the repeat dropped and the null ignored.
    state->AddEffect(lights[2]);
    state->AddEffect(lights[0]);
    state->AddEffect(lights[1]);
    state->AddEffect(lights[1]);
    state->AddEffect(nullptr);
    EXPECT_EQ(Indices(state->GetLights()),
              (std::vector<int32_t>{lights[0]->GetIndex(), lights[1]->GetIndex(),
                                    lights[2]->GetIndex()}));
    state->RemoveEffect(lights[1]);
    EXPECT_EQ(Indices(state->GetLights()),
              (std::vector<int32_t>{lights[0]->GetIndex(), lights[2]->GetIndex()}));
    EXPECT_FALSE(state->HasTextureEffects());

    NiRefPtr<NiEffectStateSet> copy = state->Copy();
    // The copy has its own list: removing a light from it leaves 1 there and still 2 in the
    // source.
    copy->RemoveEffect(lights[0]);
    EXPECT_EQ(state->GetLights().size(), 2u);
    EXPECT_EQ(copy->GetLights().size(), 1u);
}

TEST_F(NiDynamicEffectTest, EffectStateTextureSlots)
{
    NiRefPtr<NiTextureEffect> fog = new NiTextureEffect;
    fog->SetTextureType(NiTextureEffect::FOG_MAP);
    NiRefPtr<NiTextureEffect> otherFog = new NiTextureEffect;
    otherFog->SetTextureType(NiTextureEffect::FOG_MAP);
    NiRefPtr<NiTextureEffect> shadow = new NiTextureEffect;
    shadow->SetTextureType(NiTextureEffect::PROJECTED_SHADOW);

    NiRefPtr<NiEffectStateSet> state = new NiEffectStateSet;
    state->AddEffect(fog);
    EXPECT_TRUE(state->HasTextureEffects());
    EXPECT_EQ(state->GetFogMap(), fog.Get());
    // The fog map is a single slot. Removing another effect of the same type must compare the
    // object, not just the type, or it would clear a slot that belongs to fog.
    state->RemoveEffect(otherFog);
    EXPECT_EQ(state->GetFogMap(), fog.Get());
    state->RemoveEffect(fog);
    EXPECT_EQ(state->GetFogMap(), nullptr);
    EXPECT_FALSE(state->HasTextureEffects());

    state->AddEffect(shadow);
    // Projected shadows are kept in a list, unlike the single fog slot, but they count toward
    // HasTextureEffects just the same.
    EXPECT_EQ(state->GetProjectedShadows().size(), 1u);
    EXPECT_TRUE(state->HasTextureEffects());
}

TEST_F(NiDynamicEffectTest, AffectedNodesStayInStep)
{
    NiRefPtr<NiPointLight> light = new NiPointLight;
    NiNodePtr node = new NiNode;
    light->AttachAffectedNode(node);
    // The repeated attach must be ignored on both sides; a second entry on one side alone would
    // let the two lists drift apart.
    light->AttachAffectedNode(node);
    EXPECT_EQ(light->GetAffectedNodeList().GetSize(), 1u);
    EXPECT_EQ(node->GetEffectList().GetSize(), 1u);
    light->DetachAllAffectedNodes();
    EXPECT_TRUE(node->GetEffectList().IsEmpty());
    {
        NiNodePtr shortLived = new NiNode;
        // Linked from the node's side this time. The light's list does not keep the node alive, so
        // the node has to take itself out of that list when the block ends.
        shortLived->AttachEffect(light);
    }
    EXPECT_TRUE(light->GetAffectedNodeList().IsEmpty());
}

TEST_F(NiDynamicEffectTest, DebugTextListsTheTextureModeTwice)
{
    NiRefPtr<NiTextureEffect> effect = new NiTextureEffect;
    effect->SetTextureType(NiTextureEffect::ENVIRONMENT_MAP);
    NiDebugStrings strings;
    effect->GetDebugStrings(strings);
    // The texture mode line is expected twice and the coordinate mode line once. Removing the
    // repeated line from the debug text would fail this test.
    EXPECT_EQ(std::count(strings.begin(), strings.end(), "m_eTextureMode = ENVIRONMENT_MAP"), 2);
    EXPECT_EQ(std::count(strings.begin(), strings.end(), "m_eCoordMode = WORLD_PARALLEL"), 1);
}

TEST_F(NiDynamicEffectTest, StreamRoundTripOfEveryEffect)
{
    NiNodePtr root = new NiNode;
    NiRefPtr<NiSpotLight> spot = new NiSpotLight;
    spot->SetSpotAngle(0.4f);
    spot->SetSpotExponent(3.0f);
    spot->SetQuadraticAttenuation(0.25f);
    spot->SetDiffuseColor(NiColor(0.1f, 0.2f, 0.3f));
    spot->SetSwitch(false);
    NiRefPtr<NiTextureEffect> texture = new NiTextureEffect;
    texture->SetTextureType(NiTextureEffect::PROJECTED_SHADOW);
    texture->SetTextureCoordGen(NiTextureEffect::WORLD_PERSPECTIVE);
    texture->SetClippingPlaneEnable(true);
    texture->SetModelClippingPlane(NiPlaneEq(NiPoint3(0, 1, 0), 2.0f));
    texture->SetLK(3, -10);
    // Attached before the effects, so it takes child slot 0. Being in the scene also lets the
    // loaded texture effect's link to it be compared with a loaded child.
    NiNodePtr excluded = new NiNode;
    root->AttachChild(excluded);
    texture->AttachUnaffectedNode(excluded);
    // The last three effects have no smart pointer here; AttachChild below gives them their owner.
    // The array order puts the spot light in slot 1 and the texture effect in slot 2, which the
    // casts after loading depend on.
    NiDynamicEffect* effects[] = {spot, texture, new NiAmbientLight, new NiDirectionalLight,
                                  new NiPointLight};
    for (NiDynamicEffect* effect : effects)
    {
        root->AttachChild(effect);
        root->AttachEffect(effect);
    }

    NiObjectPtr loaded = RoundTrip(root);
    auto* copy = NiDynamicCast<NiNode>(loaded);
    ASSERT_NE(copy, nullptr);
    // Starts at 1 because slot 0 holds the excluded node, which is checked through the texture
    // effect at the end.
    for (uint32_t i = 1; i < root->GetChildCount(); ++i)
    {
        EXPECT_TRUE(copy->GetAt(i)->IsEqual(root->GetAt(i))) << root->GetAt(i)->GetClassName();
    }
    auto* spotCopy = static_cast<NiSpotLight*>(copy->GetAt(1));
    EXPECT_FALSE(spotCopy->GetSwitch());
    EXPECT_EQ(spotCopy->GetSpotExponent(), 3.0f);
    auto* textureCopy = static_cast<NiTextureEffect*>(copy->GetAt(2));
    // The second argument of SetLK comes back as K, with its negative sign intact.
    EXPECT_EQ(textureCopy->GetK(), -10);
    EXPECT_TRUE(textureCopy->IsUnaffectedNode(static_cast<NiNode*>(copy->GetAt(0))));
}

TEST_F(NiDynamicEffectTest, CopyKeepsValuesButTakesANewIndex)
{
    NiRefPtr<NiSpotLight> spot = new NiSpotLight;
    spot->SetSpotAngle(0.7f);
    spot->SetDimmer(0.5f);
    // Moves the revision past its starting value, so the comparison below shows that the clone
    // took over the number and did not merely start afresh.
    spot->Update(0.0f);
    NiObjectPtr clone = spot->Clone();
    auto* copy = NiDynamicCast<NiSpotLight>(clone);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetSpotAngle(), 0.7f);
    EXPECT_EQ(copy->GetDimmer(), 0.5f);
    EXPECT_EQ(copy->GetRevisionID(), spot->GetRevisionID());
    // The index orders lights in an effect state set, so a copy takes a new one although its other
    // values match.
    EXPECT_NE(copy->GetIndex(), spot->GetIndex());
}
