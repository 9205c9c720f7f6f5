/*
 * Checks two controllers that act on places rather than on staff members: one rates how clean the
 * surroundings of a post are, the other sets the text shown for a staff home. Each test prepares
 * an object's variables and the faked terrain or the network role, calls Update directly and reads
 * the variable it should have written or left alone.
 */
#include "actors/staff/StaffFixture.h"

#include "actors/actor/ObjectValues.h"
#include "actors/staff/StaffEnvironmentController.h"
#include "actors/staff/StaffHomeController.h"

#include <gtest/gtest.h>

namespace {
class StaffSurroundingsTest : public StaffFixture
{
protected:
    StaffSurroundingsTest()
    {
        environment = new StaffEnvironmentController;
        AISYSTEM().AddController("staffenvironment", environment, 0);
        home = new StaffHomeController;
        AISYSTEM().AddController("staffhome", home, 0);
    }

    // Owned by the AI system.
    StaffEnvironmentController* environment = nullptr;
    StaffHomeController* home = nullptr;
};
} // namespace

// Dirt of 2.0 times the weight 0.25 leaves a cleanness of 0.5. A minimum equal to that rates 0.5,
// one that is 0.25 lower rates 1, and one 0.25 higher rates 0.
TEST_F(StaffSurroundingsTest, CleannessIsRatedAgainstTheMinimumFromTheLitterInRange)
{
    EXPECT_FLOAT_EQ(environment->GetWeightCleanness(), 0.25f);
    EXPECT_FLOAT_EQ(environment->GetRangeCleanness(), 600.0f);
    EnvironmentValues dirt;
    dirt.dirt = 2.0f;
    m_fakes.appTerrain.environment = dirt;
    GameObjectPtr post = Place(u"post", kPostX, kPostY);
    for (const auto& [minimum, expected] : {std::pair{0.25f, 1.0f}, {0.5f, 0.5f}, {0.75f, 0.0f}})
    {
        // Resetting to -1 proves that each pass writes a new rating.
        Put<float>(post, "satcleanness", -1.0f);
        Put<float>(post, "mincleanness", minimum);
        environment->Update(post);
        EXPECT_NEAR(Var<float>(post, SATCLEANNESS), expected, 1e-6f) << "minimum " << minimum;
    }
    EXPECT_EQ(m_fakes.appTerrain.environmentRadii.back(), 600.0f);

    // Without a value the terrain query fails. Cleanness then counts as 0, which equals the
    // minimum of 0 and so rates 0.5.
    m_fakes.appTerrain.environment.reset();
    Put<float>(post, "mincleanness", 0.0f);
    environment->Update(post);
    EXPECT_NEAR(Var<float>(post, SATCLEANNESS), 0.5f, 1e-6f) << "a failed sum counts as dirty";
}

// Update does not add a missing rating, but a missing minimum overwrites the old 0.3 with 1.
TEST_F(StaffSurroundingsTest, ObjectsWithoutTheRatingOrMinimumAreLeftOrRatedClean)
{
    GameObjectPtr post = Place(u"post", kPostX, kPostY);
    RemoveVariableOfAnyType(*post, SATCLEANNESS);
    environment->Update(post);
    EXPECT_FALSE(post->HasVariable<float>(SATCLEANNESS));

    Put<float>(post, "satcleanness", 0.3f);
    RemoveVariableOfAnyType(*post, MINCLEANNESS);
    environment->Update(post);
    EXPECT_FLOAT_EQ(Var<float>(post, SATCLEANNESS), 1.0f);
}

TEST_F(StaffSurroundingsTest, AStaffHomeIsNamedAfterItsRecordExceptOnAClient)
{
    Record(u"hut", [](GameObject& o) {
        o.AddVariable<WString>("indicationobjectvisualisation", WString(u"before"));
    });
    GameObjectPtr hut = Place(u"hut", kPostX, kPostY);
    // The client case runs first, while the text is still the one from the record.
    SetRole(kClient);
    home->Update(hut);
    EXPECT_EQ(Var<WString>(hut, INDICATIONOBJECTVISUALISATION), WString(u"before"));
    SetRole(kSinglePlay);
    home->Update(hut);
    EXPECT_EQ(Var<WString>(hut, INDICATIONOBJECTVISUALISATION), WString(u"staffhome_hut"));
}
