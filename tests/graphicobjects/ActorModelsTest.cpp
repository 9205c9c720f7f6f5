// The generated people and animals, read back the way the game reads them:
// every actor's KFM file finds its model and all its animations in the cast,
// its shape is skinned to its skeleton in partitions the renderer can draw,
// playing an animation moves the bones the shape follows, and the animals'
// coats take the fur shader when fur is switched on.
#include "AnimalModels.h"
#include "PeopleModels.h"

#include "KfmCastTest.h"
#include "core/StringConvert.h"
#include "engine/main/geometry/skin/NiSkinInstance.h"
#include "engine/main/geometry/skin/NiSkinPartition.h"
#include "graphicobjects/GraphicObjectKFM.h"

#include <gtest/gtest.h>

#include <cmath>
#include <span>
#include <vector>

namespace {
// An actor of the generated tree and the animations its kind carries.
struct Actor
{
    const char16_t* cast;
    const char16_t* name;
    const std::vector<gameassets::ActorAnimation>& (*animations)();
};

constexpr Actor kActors[] = {
    {u"objects\\visitor", u"visitor01", gameassets::PeopleAnimations},
    {u"objects\\visitor", u"visitor02", gameassets::PeopleAnimations},
    {u"objects\\visitor", u"visitor03", gameassets::PeopleAnimations},
    {u"objects\\staff", u"mechanic", gameassets::PeopleAnimations},
    {u"objects\\staff", u"gardener", gameassets::PeopleAnimations},
    {u"objects\\staff", u"garbageman", gameassets::PeopleAnimations},
    {u"objects\\animal", u"goat", gameassets::AnimalAnimations},
    {u"objects\\animal", u"pony", gameassets::AnimalAnimations},
};

// The animals: the last actors of the table.
constexpr std::span<const Actor> kAnimals = std::span(kActors).last(2);

constexpr int32_t kStand = 110;
constexpr int32_t kWalk = 114;
constexpr int32_t kLitSkinning = 1;
constexpr int32_t kFurSkinning = 107;

class ActorModelsTest : public KfmCastTest
{
protected:
    void WriteCast() override
    {
        const gameassets::FileWriter write = [this](const std::filesystem::path& path,
                                                    const std::string& bytes) {
            m_kFolder.WriteFile(path.generic_string(), bytes);
            return true;
        };
        ASSERT_TRUE(gameassets::WritePeopleModels("", write));
        ASSERT_TRUE(gameassets::WriteAnimalModels("", write));
    }
};

// The turn of the node away from its rest, in radians.
float TurnOf(const NiAVObject& node)
{
    NiPoint3 axis;
    float angle = 0.0f;
    NiRotQuat turn;
    turn.FromRotation(node.GetRotate());
    turn.ToAngleAxis(angle, axis);
    return std::fabs(angle);
}
} // namespace

TEST_F(ActorModelsTest, EveryPersonAndAnimalIsASkinnedActorWithEveryAnimation)
{
    for (const Actor& person : kActors)
    {
        NiRefPtr<GraphicObjectKFM> actor = new GraphicObjectKFM(person.cast, person.name);
        ASSERT_TRUE(actor->Load(u"")) << WideToNarrow(person.name);
        ASSERT_EQ(actor->GetGeometryList().size(), 1u) << WideToNarrow(person.name);
        const NiSkinInstance* skin = actor->GetGeometryList()[0]->GetSkinInstance();
        ASSERT_NE(skin, nullptr) << WideToNarrow(person.name);
        EXPECT_EQ(skin->GetBones().size(), 7u) << WideToNarrow(person.name);
        ASSERT_NE(skin->GetSkinPartition(), nullptr) << WideToNarrow(person.name);
        EXPECT_GT(skin->GetSkinPartition()->GetPartitionCount(), 0u) << WideToNarrow(person.name);
        for (const gameassets::ActorAnimation& animation : person.animations())
        {
            actor->SetAnimation(animation.code, true, 0.0f, false);
            EXPECT_EQ(actor->GetCurrentAnimation(), animation.code)
                << WideToNarrow(person.name) << " " << animation.name;
        }
    }
}

TEST_F(ActorModelsTest, WithNormalMapsInUseThePeopleAreSkinnedByTheirShader)
{
    for (const bool normalMaps : {true, false})
    {
        NiRefPtr<GraphicObjectKFM> actor = new GraphicObjectKFM(u"objects\\staff", u"gardener");
        actor->SetStateBits(GraphicObject::STATE_NORMAL_MAPS, normalMaps);
        ASSERT_TRUE(actor->Load(u""));
        if (normalMaps)
        {
            // The palette's normal map beside the model asks for a normal-mapped
            // shader; the model has no tangents for it, so it falls to skinning.
            EXPECT_EQ(actor->GetShaderId(), kLitSkinning);
        }
        else
        {
            EXPECT_NE(actor->GetShaderId(), kLitSkinning);
        }
    }
}

TEST_F(ActorModelsTest, WalkingSwingsTheLegsThatStandingKeepsStill)
{
    NiRefPtr<GraphicObjectKFM> actor = new GraphicObjectKFM(u"objects\\visitor", u"visitor01");
    ASSERT_TRUE(actor->Load(u""));
    const NiAVObject* leg = actor->GetRoot()->FindChildByName("LeftLeg");
    ASSERT_NE(leg, nullptr);
    // The sequence starts at the first update after the request.
    const auto turnAfter = [&](int32_t animation, float start, float elapsed) {
        actor->SetAnimation(animation, true, 0.0f, false);
        actor->UpdateAnimation(start);
        actor->UpdateAnimation(start + elapsed);
        actor->Update(start + elapsed, nullptr, false);
        return TurnOf(*leg);
    };
    // A quarter of the one-second stride puts the leg furthest forward.
    EXPECT_NEAR(turnAfter(kWalk, 1.0f, 0.25f), 0.5f, 0.05f);
    EXPECT_LT(turnAfter(kStand, 3.0f, 0.75f), 0.01f);
}

// The skeleton and its animations measure the world as the game does, in
// centimetres: a walking person's head stays about 1.5 m above its feet, and
// a seated one's sinks by the seat's depth. A model or an animation left in
// metres would put the head a few units above the ground, or pull the
// skeleton together.
TEST_F(ActorModelsTest, APersonsHeadStaysAtAPersonsHeightInCentimetres)
{
    constexpr int32_t kSit = 129;
    NiRefPtr<GraphicObjectKFM> actor = new GraphicObjectKFM(u"objects\\visitor", u"visitor01");
    ASSERT_TRUE(actor->Load(u""));
    const NiAVObject* head = actor->GetRoot()->FindChildByName("Head");
    ASSERT_NE(head, nullptr);
    const auto headAfter = [&](int32_t animation, float start) {
        actor->SetAnimation(animation, true, 0.0f, false);
        actor->UpdateAnimation(start);
        actor->UpdateAnimation(start + 0.5f);
        actor->Update(start + 0.5f, nullptr, false);
        return head->GetWorldTranslate().z;
    };
    EXPECT_NEAR(headAfter(kWalk, 1.0f), 150.0f, 5.0f);
    EXPECT_NEAR(headAfter(kSit, 3.0f), 150.0f - 45.0f, 5.0f);
}

TEST_F(ActorModelsTest, AnAnimalsCoatTakesTheFurShaderOnlyWithFurSwitchedOn)
{
    for (const Actor& animal : kAnimals)
    {
        for (const bool fur : {true, false})
        {
            NiRefPtr<GraphicObjectKFM> actor = new GraphicObjectKFM(animal.cast, animal.name);
            actor->SetStateBits(GraphicObject::STATE_NORMAL_MAPS, true);
            actor->SetStateBits(GraphicObject::STATE_FUR, fur);
            ASSERT_TRUE(actor->Load(u""));
            // Without fur the flat normal map beside the coat gives plain skinning.
            EXPECT_EQ(actor->GetShaderId(), fur ? kFurSkinning : kLitSkinning)
                << WideToNarrow(animal.name) << (fur ? " with fur" : " without fur");
        }
    }
}

TEST_F(ActorModelsTest, AWalkingAnimalMovesItsDiagonalLegsTogether)
{
    NiRefPtr<GraphicObjectKFM> actor = new GraphicObjectKFM(u"objects\\animal", u"goat");
    ASSERT_TRUE(actor->Load(u""));
    NiAVObject* root = actor->GetRoot();
    const NiAVObject* frontLeft = root->FindChildByName("FrontLeftLeg");
    const NiAVObject* hindRight = root->FindChildByName("HindRightLeg");
    const NiAVObject* frontRight = root->FindChildByName("FrontRightLeg");
    ASSERT_TRUE(frontLeft && hindRight && frontRight);
    actor->SetAnimation(kWalk, true, 0.0f, false);
    actor->UpdateAnimation(1.0f);
    actor->UpdateAnimation(1.25f);
    actor->Update(1.25f, nullptr, false);
    // A quarter of the stride: one diagonal pair forward, the other back.
    EXPECT_NEAR(TurnOf(*frontLeft), 0.4f, 0.05f);
    EXPECT_NEAR(TurnOf(*hindRight), 0.4f, 0.05f);
    const float frontLeftSwing = frontLeft->GetRotate().GetEntry(0, 2);
    EXPECT_GT(frontLeftSwing * hindRight->GetRotate().GetEntry(0, 2), 0.0f);
    EXPECT_LT(frontLeftSwing * frontRight->GetRotate().GetEntry(0, 2), 0.0f);
}
