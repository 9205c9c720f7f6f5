/*
 * Checks how the surroundings, the visit so far and the weather become satisfaction ratings on a
 * visitor. A test gives the visitor its ratings and limits, sets what the fake terrain or the
 * weather reports, runs one update and reads the ratings back. A rating is worked out only where
 * the visitor already carries its variable, so the tests add exactly the ones they look at.
 */
#include "actors/visitor/VisitorEnvironmentController.h"

#include "actors/visitor/VisitorFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {
class VisitorEnvironmentControllerTest : public VisitorFixture
{
protected:
    // A constructor cannot use the ASSERT macros, which return from the function, so a failed
    // initialisation is reported by EXPECT and the test body still runs.
    VisitorEnvironmentControllerTest() { EXPECT_TRUE(m_controller.Initialize()); }

    // Replaces the whole answer of the fake terrain, so sums from an earlier case do not carry
    // over.
    void SumsOf(float decoration, float dirt, float plants, float animals)
    {
        EnvironmentValues sums;
        sums.decoration = decoration;
        sums.dirt = dirt;
        sums.plants = plants;
        sums.animals = animals;
        m_fakes.appTerrain.environment = sums;
    }

    VisitorEnvironmentController m_controller;
};

TEST_F(VisitorEnvironmentControllerTest, AVisitorWithoutRatingsIsNotChanged)
{
    GameObjectPtr visitor = MakeVisitor(1);
    // The minimum is there but the rating is not, and the update must not create it. The empty
    // list of radii at the end shows that the terrain was not even asked for its sums.
    visitor->AddVariable<float>("mindecoration", 0.5f);
    visitor->AddVariable<float>("animalworld", 0.3f);
    visitor->AddVariable<float>("satanimaldiversity", 0.2f);
    SumsOf(0.0f, 0.0f, 0.0f, 0.0f);
    m_controller.Update(visitor);
    EXPECT_FALSE(visitor->HasVariable<float>(SATDECORATION));
    // Without MINNUMWATCHEDSPECIES neither animal rating is touched.
    EXPECT_EQ(visitor->GetVariable<float>(ANIMALWORLD), 0.3f);
    EXPECT_EQ(visitor->GetVariable<float>(SATANIMALDIVERSITY), 0.2f);
    EXPECT_TRUE(m_fakes.appTerrain.environmentRadii.empty());
}

TEST_F(VisitorEnvironmentControllerTest, DecorationFollowsTheBandAroundItsMinimum)
{
    // With a minimum of 0.5, a sum of 0.4 rates 0, the minimum itself rates one half and 0.6 rates
    // 1. Reaching the minimum is therefore only the middle of the band.
    const std::pair<float, float> cases[] = {{0.4f, 0.0f}, {0.5f, 0.5f}, {0.6f, 1.0f}};
    uint32_t id = 0;
    for (const auto& [sum, expected] : cases)
    {
        SCOPED_TRACE("decoration " + std::to_string(sum));
        GameObjectPtr visitor = MakeVisitor(++id);
        // The starting value of 0.7 matches none of the expected results, so a rating that was not
        // written shows up.
        visitor->AddVariable<float>("satdecoration", 0.7f);
        visitor->AddVariable<float>("mindecoration", 0.5f);
        SumsOf(sum, 0.0f, 0.0f, 0.0f);
        m_controller.Update(visitor);
        EXPECT_NEAR(visitor->GetVariable<float>(SATDECORATION), expected, 1e-5f);
    }
    // A failed sum counts as nothing around.
    GameObjectPtr visitor = MakeVisitor(++id);
    visitor->AddVariable<float>("satcleanness", 0.7f);
    visitor->AddVariable<float>("mincleanness", 0.5f);
    m_fakes.appTerrain.environment.reset();
    m_controller.Update(visitor);
    EXPECT_EQ(visitor->GetVariable<float>(SATCLEANNESS), 0.0f);
}

TEST_F(VisitorEnvironmentControllerTest, VarietyGrowsWithWhatWasSeenAndFadesWithTheVisit)
{
    GameObjectPtr visitor = MakeVisitor(1);
    visitor->AddVariable<int32_t>("maxdurationvisit", 10);
    // Five of at most ten days have passed, so half of the visit is left. That half is added to
    // the share seen: 2 of 4 rides give 0.5 + 0.5 = 1.0, and 1 of 4 species gives 0.25 + 0.5 =
    // 0.75.
    visitor->AddVariable<int64_t>("visittime", 5 * kTicksPerDay);
    visitor->AddVariable<float>("satdiversityride", 0.0f);
    visitor->AddVariable<uint32_t>("minnumusedrides", 4);
    visitor->AddVariable<STDvector<String>>("usedridelist", {String("a"), String("b")});
    visitor->AddVariable<float>("satanimaldiversity", 0.0f);
    visitor->AddVariable<uint32_t>("minnumwatchedspecies", 4);
    visitor->AddVariable<STDvector<String>>("watchedspecieslist", {String("owl")});
    visitor->AddVariable<float>("animalworld", 0.0f);
    SumsOf(0.0f, 0.0f, 0.0f, 0.4f);
    m_controller.Update(visitor);
    EXPECT_FLOAT_EQ(visitor->GetVariable<float>(SATDIVERSITYRIDE), 1.0f);
    EXPECT_FLOAT_EQ(visitor->GetVariable<float>(SATANIMALDIVERSITY), 0.75f);
    // The animal sum is scaled by the diversity of this same update. The old diversity was 0 and
    // would have given 0, so the diversity has to be computed first.
    EXPECT_FLOAT_EQ(visitor->GetVariable<float>(ANIMALWORLD), 0.4f * 0.75f);
}

TEST_F(VisitorEnvironmentControllerTest, TemperatureRampAndColdAndACarriedItem)
{
    struct Case
    {
        float temperature;
        bool carriesCooling;
        float rating;
        bool cold;
    };
    const Case cases[] = {
        {10.0f, false, 0.5f, true}, // at MINTEMPERATURE
        {15.0f, false, 1.0f, true}, // MINTEMPERATURE + 5 still counts as cold
        {15.1f, false, 1.0f, false}, {30.0f, false, 0.5f, false}, // at MAXTEMPERATURE
        {30.0f, true, 1.0f, false},
    };
    uint32_t id = 0;
    for (const Case& c : cases)
    {
        SCOPED_TRACE("temperature " + std::to_string(c.temperature));
        GameObjectPtr visitor = MakeVisitor(++id);
        visitor->AddVariable<float>("sattemperature", 0.0f);
        // The flag starts as the opposite of what is expected, so the update has to write it in
        // both directions.
        visitor->AddVariable<bool>("lowtemperature", !c.cold);
        visitor->AddVariable<float>("mintemperature", 10.0f);
        visitor->AddVariable<float>("maxtemperature", 30.0f);
        if (c.carriesCooling)
        {
            // Item ids start above 100 to stay clear of the visitor ids. The inventory lists them
            // by visitor, and carrying a cooling item lifts the rating at 30 degrees from 0.5 to
            // 1.0.
            MakeObject(100 + id)->AddVariable<bool>("cooling", true);
            m_fakes.inventory.items[id] = {100 + id};
        }
        SetWeather(0.0f, c.temperature);
        m_controller.Update(visitor);
        EXPECT_FLOAT_EQ(visitor->GetVariable<float>(SATTEMPERATURE), c.rating);
        EXPECT_EQ(visitor->GetVariable<bool>(LOWTEMPERATURE), c.cold);
    }
}
} // namespace
