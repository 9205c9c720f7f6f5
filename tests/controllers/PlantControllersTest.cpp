/*
 * Checks how a plant is rated by its surroundings and how it withers, recovers, blossoms and
 * reports its problems. The fixture registers one plant and waters the whole ground; a test then
 * adds the variables it needs and calls either a static function or the decay controller's Update.
 * Set hands back a reference into the object, so a test can keep it to change an input or read a
 * result between calls. Weather, date, cell partition and disease table are global systems, which
 * a test prepares before the call that depends on them.
 */
#include "FacilityFixture.h"
#include "actors/motion/TransformHelpers.h"
#include "actors/visitor/DiseaseTable.h"
#include "ai/weather/CAIWeatherSystemImpl.h"
#include "app/events/EventSystem.h"
#include "controllers/PlantDecayController.h"
#include "controllers/PlantEnvironmentController.h"
#include "objects/Keywords.h"
#include "objects/links/ObjectSubordinator.h"
#include <cstdio>

#include <gtest/gtest.h>

namespace {
// Each test starts with plant id 1 in cell (4, 4), not withered and with no indication shown.
class PlantControllersTest : public FacilityFixture
{
protected:
    PlantControllersTest()
    {
        plant = Make(1);
        Set(plant, "cell", GameInt(Cell(4, 4)));
        Set(plant, "translation", NiPoint3(800.0f, 800.0f, 0.0f));
        Set(plant, "rotation", NiPoint3(0.0f, 0.0f, 0.0f));
        Set(plant, "decay", 0.0f);
        Set(plant, "indicationobjectvisualisation", WString());
        for (int32_t cell = 0; cell < kSide * kSide; ++cell)
        {
            // One unit of water in every cell makes any draw visible as a drop below 1.
            Surface(cell).surfaceProperty = 1.0f;
        }
        PlantDecayController::Settings settings;
        // With these speeds and scales at 1, the expected values follow from a test's own inputs
        // and the tick alone.
        settings.regenerationSpeed = 1.0f;
        settings.scaleNeedWater = 1.0f;
        settings.hydrationSpeed = 1.0f;
        settings.dehydrationSpeed = 1.0f;
        decay.SetSettings(settings);
    }
    // The prefix matches both PostMessage and PostMessageWithParameter entries, so one list shows
    // the order of the two kinds. The log keeps growing until it is cleared; a test that wants
    // just its latest messages must clear it first.
    std::vector<std::string> Messages() const { return fakes.log.Starting("MessageSystem::Post"); }

    PlantDecayController decay;
    GameObjectPtr plant;
};
} // namespace

TEST_F(PlantControllersTest, GroundJustAboveTheMinimumHardnessIsSoft)
{
    GameObjectPtr ground = Make(2);
    int32_t& hardness = Set(ground, "hardness", int32_t{105});
    // The ground is found through the cell, so it is entered under the plant's own cell (4, 4).
    fakes.appTerrain.cellObjects[Cell(4, 4)] = ground;
    Set(plant, "satground", 0.0f);
    bool& soft = Set(plant, "softground", false);
    Set(plant, "mingroundhardness", int32_t{100});
    PlantEnvironmentController::RateGround(*plant);
    EXPECT_TRUE(soft);
    // The margin above the minimum is 5 and inclusive: with a minimum of 100, hardness 105 is
    // still soft and 106 is not.
    hardness = 106;
    PlantEnvironmentController::RateGround(*plant);
    EXPECT_FALSE(soft);
    // Without a ground object the ground suits the plant.
    fakes.appTerrain.cellObjects.clear();
    // Left at 106, the old object could earn the full rating by itself. At 0 it would count as
    // soft, so a rating of 1 shows that it is no longer read.
    hardness = 0;
    PlantEnvironmentController::RateGround(*plant);
    EXPECT_EQ(plant->GetVariable<float>(SATGROUND), 1.0f);
}

TEST_F(PlantControllersTest, AnOpenHeatRadiatorWarmsACoveredColdPlant)
{
    // The air is 30 below the plant's minimum of 10, so without a radiator the rating is 0 and the
    // plant is flagged as cold.
    AIWEATHERSYSTEM().temperature = -20.0f;
    float& rating = Set(plant, "sattemperature", 0.0f);
    bool& cold = Set(plant, "lowtemperature", false);
    Set(plant, "mintemperature", 10.0f);
    PlantEnvironmentController::RateTemperature(*plant);
    EXPECT_EQ(rating, 0.0f);
    EXPECT_TRUE(cold);

    // The category is flagged before the radiator is made, and the partition below is initialised
    // with the same category.
    GAMEOBJECTMANAGER().AddCategoryFlag(HEATRADIATOR);
    GameObjectPtr radiator = Make(3);
    Set(radiator, "heatradiator", true);
    bool& open = Set(radiator, "open", false);
    Set(radiator, "influenceradius", 250.0f);
    // The offset from the plant is (200, 100), a distance of about 223.6, which lies inside the
    // influence radius of 250.
    Set(radiator, "translation", NiPoint3(1000.0f, 900.0f, 0.0f));
    // The partition groups influencing obstacles.
    Set(radiator, "obstacle", true);
    Set(radiator, "maxinfluenceradius", 250.0f);
    Set(radiator, "dimension", NiPoint3(20.0f, 20.0f, 20.0f));
    CELLPARTITIONSYSTEM().Initialize({static_cast<int32_t>(HEATRADIATOR)});
    // The radiator is added after the partition knows its category and after its own place, size
    // and radii are set; keep this order when adding more objects.
    CELLPARTITIONSYSTEM().AddObject(radiator);
    PlantEnvironmentController::RateTemperature(*plant);
    EXPECT_EQ(rating, 0.0f) << "a closed radiator warms nothing";
    // Opening it through the reference is enough: the next rating sees the change without the
    // radiator being added to the partition again. The air is still at -20, so the full rating
    // comes from the radiator.
    open = true;
    PlantEnvironmentController::RateTemperature(*plant);
    EXPECT_EQ(rating, 1.0f);
    // Exactly 5 above the minimum still counts as cold.
    AIWEATHERSYSTEM().temperature = 15.0f;
    PlantEnvironmentController::RateTemperature(*plant);
    EXPECT_TRUE(cold);
}

TEST_F(PlantControllersTest, WaterDepthRatingAndSatisfaction)
{
    // Water 50 deep around the plant, 40 deep in the south-west corner.
    SetAllHeights(-50.0f);
    for (int32_t column = 0; column <= 2; ++column)
    {
        for (int32_t row = 0; row <= 2; ++row)
        {
            // Only the points in columns and rows 0 to 2 are raised, which leaves the ground
            // around (800, 800) at -50.
            SetHeight(Cell(column, row), -40.0f);
        }
    }
    struct Case
    {
        NiPoint3 at;
        AnimCode expected;
    };
    // Both places are rated against a minimum depth of 50. At (800, 800) the depth equals it and
    // the plant takes the standing-in-water animation; at (200, 200) the depth of 40 falls short
    // and it takes the plain one.
    for (const Case c : {Case{NiPoint3(800.0f, 800.0f, 0.0f), ANIM_WSTAND},
                         Case{NiPoint3(200.0f, 200.0f, 0.0f), ANIM_STAND}})
    {
        plant->GetVariable<NiPoint3>(TRANSLATION) = c.at;
        Set(plant, "satwaterdepth", 0.0f);
        Set(plant, "lowwaterdepth", false);
        Set(plant, "minwaterdepth", 50.0f);
        // Starting from ANIM_NONE shows that the rating itself chose the animation.
        Set(plant, "animation", ANIM_NONE);
        PlantEnvironmentController::RateWaterDepth(*plant);
        // At the minimum the water still counts as too shallow, but the plant stands in it.
        EXPECT_TRUE(plant->GetVariable<bool>(LOWWATERDEPTH));
        EXPECT_EQ(plant->GetVariable<AnimCode>(ANIMATION), c.expected);
    }

    float& satisfaction = Set(plant, "satisfaction", 0.0f);
    Set(plant, "satground", 0.25f);
    Set(plant, "satirrigation", 0.75f);
    plant->GetVariable<float>(SATWATERDEPTH) = 0.5f;
    PlantEnvironmentController::RateSatisfaction(*plant);
    // The expected 0.5 is the mean of the three ratings: (0.25 + 0.75 + 0.5) / 3.
    EXPECT_FLOAT_EQ(satisfaction, 0.5f);
    // A disease overrides the mean: the three ratings are unchanged, yet satisfaction drops to 0.
    Set(plant, "disease", String("mildew"));
    PlantEnvironmentController::RateSatisfaction(*plant);
    EXPECT_EQ(satisfaction, 0.0f);
}

TEST_F(PlantControllersTest, WaterIsDrawnFromTheOwnCellThenTheNeighboursInOrder)
{
    // With one tick per day a single update draws the whole daily need.
    GLOBALDATE().SetTicksPerDay(1);
    Set(plant, "needwater", 2.5f);
    // The need of 2.5 is met by 0.5 from the own cell, 1 from (5, 4) and 1 from (4, 5). Nothing is
    // left to draw from (3, 4), which pins the order of the neighbours.
    Surface(Cell(4, 4)).surfaceProperty = 0.5f;
    decay.Update(plant);
    EXPECT_EQ(Surface(Cell(4, 4)).surfaceProperty, 0.0f);
    EXPECT_EQ(Surface(Cell(5, 4)).surfaceProperty, 0.0f);
    EXPECT_EQ(Surface(Cell(4, 5)).surfaceProperty, 0.0f);
    EXPECT_FLOAT_EQ(Surface(Cell(3, 4)).surfaceProperty, 1.0f);
    // Without water need scale nothing is drawn.
    PlantDecayController::Settings settings = decay.GetSettings();
    // The other settings are kept; just the scale changes, so the need of 2.5 becomes 0 and the
    // remaining water in (3, 4) stays.
    settings.scaleNeedWater = 0.0f;
    decay.SetSettings(settings);
    decay.Update(plant);
    EXPECT_FLOAT_EQ(Surface(Cell(3, 4)).surfaceProperty, 1.0f);
}

TEST_F(PlantControllersTest, AnInvalidCellIsReportedAndChangesNothing)
{
    // A real need for water is set, so that an update which wrongly went on would have something
    // to draw.
    Set(plant, "needwater", 1.0f);
    plant->GetVariable<GameInt>(CELL) = GameInt(-5);
    Set(plant, "satirrigation", 0.0f);
    decay.Update(plant);
    EXPECT_TRUE(log.HasConsole("invalid cell at plant[1]plain"));
    EXPECT_EQ(plant->GetVariable<WString>(INDICATIONOBJECTVISUALISATION), WString());
    for (int32_t cell = 0; cell < kSide * kSide; ++cell)
    {
        // The assertion stops at the first changed cell and prints its index instead of failing
        // for each one.
        ASSERT_EQ(Surface(cell).surfaceProperty, 1.0f) << cell;
    }
}

TEST_F(PlantControllersTest, AWetPlantRecoversToHalfWithoutDungAndFullyWithIt)
{
    EVENTSYSTEM(); // 0.02 s per update
    Set(plant, "dehydration", 0.0f);
    float& withered = plant->GetVariable<float>(DECAY);
    withered = 1.0f;
    float& dung = Set(plant, "satdung", 0.0f);
    // At 0.02 s each, 100 updates make 2 s, time enough at speed 1 to recover far more than the
    // 0.5 expected. The exact comparison shows that recovery stops at the half instead of stepping
    // past it.
    for (int i = 0; i < 100; ++i)
    {
        decay.Update(plant);
    }
    EXPECT_EQ(withered, 0.5f);
    dung = 1.0f;
    Set(plant, "needdung", 2.0f);
    decay.Update(plant);
    // One update recovers 1.5 * 0.02 = 0.03, so decay goes from 0.5 to 0.47, below the limit that
    // holds without dung.
    EXPECT_FLOAT_EQ(withered, 0.5f - 1.5f * 0.02f) << "dung speeds recovery by half";
    // Dung is used up by the amount recovered times the need: 2 * 0.03 = 0.06, which leaves 0.94.
    EXPECT_FLOAT_EQ(dung, 1.0f - 2.0f * 0.03f);

    // Half dry neither withers nor recovers.
    decay.SetSettings({1.0f, 0.0f, 0.0f, 0.0f});
    plant->GetVariable<float>(DEHYDRATION) = 0.5f;
    // A decay speed is given so that withering, if it happened, would show in the comparison.
    Set(plant, "decayspeed", 1.0f);
    const float before = withered;
    decay.Update(plant);
    EXPECT_EQ(withered, before);
}

TEST_F(PlantControllersTest, ProblemsArePostedUpToTheLimitInOrder)
{
    // The table is filled before a disease is reported, since the plant's "cold" is expected to
    // come out as lightdisease.
    DISEASETABLE().Fill();
    Set(plant, "disease", String("cold"));
    Set(plant, "satground", 0.2f);
    Set(plant, "softground", true);
    Set(plant, "sattemperature", 0.2f);
    Set(plant, "lowtemperature", true);
    Set(plant, "satirrigation", 0.2f);
    // This is a fifth problem. With a limit of 4 it must not be posted, which shows that the limit
    // cuts off the end of the list.
    Set(plant, "satwaterdepth", 0.2f);
    PlantDecayController::ReportPlantProblems(plant, 4);
    EXPECT_EQ(Messages(),
              (std::vector<std::string>{"MessageSystem::PostMessageWithParameter lightdisease 1 ",
                                        "MessageSystem::PostMessage softground 1",
                                        "MessageSystem::PostMessage lowtemperature 1",
                                        "MessageSystem::PostMessage lowirrigation 1"}));
    // Limit 0 shows only the first problem as the indication.
    PlantDecayController::ReportPlantProblems(plant, 0);
    EXPECT_EQ(plant->GetVariable<WString>(INDICATIONOBJECTVISUALISATION), u"health");
    // The count is still the 4 from the first call, so a limit of 0 posts nothing and just sets
    // the indication.
    EXPECT_EQ(Messages().size(), 4u);

    // A healthy plant is happy, and shows nothing.
    fakes.log.Clear();
    GameObjectPtr healthy = Make(5);
    Set(healthy, "cell", GameInt(Cell(1, 1)));
    // A label left over from earlier makes the clearing visible.
    Set(healthy, "indicationobjectvisualisation", WString(u"water"));
    PlantDecayController::ReportPlantProblems(healthy, 0);
    EXPECT_EQ(healthy->GetVariable<WString>(INDICATIONOBJECTVISUALISATION), WString());
    PlantDecayController::ReportPlantProblems(healthy, 4);
    EXPECT_EQ(Messages(), std::vector<std::string>{"MessageSystem::PostMessage happy 5"});
}

TEST_F(PlantControllersTest, AThrivingBlossomRipensIntoItsSuccessor)
{
    GLOBALDATE().SetTicksPerDay(1);
    Set(plant, "childidlist", STDvector<uint32_t>{});
    GameObjectPtr blossom = Make(2);
    Set(blossom, "blossom", true);
    Set(blossom, "parentnodename", String("twig"));
    Set(blossom, "parentid", uint32_t{0});
    // The plant's child list and the blossom's parent id exist before the two are attached, with
    // the plant as parent 1 and the blossom as child 2.
    ASSERT_TRUE(OBJECTSUBORDINATOR().Attach(1, 2));
    Set(blossom, "dehydration", 0.0f);
    Set(blossom, "decay", 0.0f);
    int32_t& gestation = Set(blossom, "durationgestation", int32_t{-1});
    Set(blossom, "gestationcount", int64_t{0});
    Set(blossom, "successorlist", STDvector<String>{"apple"});
    // 40 updates are 40 days, more than the 30 that a gestation of 1 takes, so only the -1 can
    // keep the blossom from ripening. Updating the plant is enough; the blossom is never updated
    // directly.
    for (int i = 0; i < 40; ++i)
    {
        decay.Update(plant);
    }
    EXPECT_TRUE(OBJECTSUBORDINATOR().IsSubordinate(1, 2)) << "-1 never ripens";
    gestation = 1; // 30 days
    // The 40 days before do not count towards ripening: after 29 more the blossom still hangs, and
    // the 30th replaces it.
    for (int i = 0; i < 29; ++i)
    {
        decay.Update(plant);
    }
    ASSERT_TRUE(OBJECTSUBORDINATOR().IsSubordinate(1, 2));
    decay.Update(plant);
    EXPECT_EQ(GAMEOBJECTMANAGER().FindObject(2), nullptr);
    STDvector<uint32_t> apples;
    GAMEOBJECTMANAGER().CollectObjectIdsByName(apples, u"actor", u"apple");
    // Asserted rather than expected, because front() on an empty list is undefined.
    ASSERT_EQ(apples.size(), 1u);
    EXPECT_TRUE(OBJECTSUBORDINATOR().IsSubordinate(1, apples.front()));
}

TEST_F(PlantControllersTest, AThrivingPlantGrowsOneBlossomAndNoneThatCannotHangOnIt)
{
    Set(plant, "childidlist", STDvector<uint32_t>{});
    Set(plant, "emitterfolder", STDvector<String>{"actor"});
    // Counts the registered objects of a record, attached or not, so a blossom that was made but
    // could not be hung on the plant would be counted too.
    const auto blossoms = [](const char16_t* record) {
        STDvector<uint32_t> ids;
        GAMEOBJECTMANAGER().CollectObjectIdsByName(ids, u"actor", record);
        return ids.size();
    };
    // A blossom without a node to hang on stays no longer than the attempt:
    // the plant does not see it, and would grow another one every update.
    Set(plant, "emittertarget", STDvector<String>{"blossom"});
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_FALSE(PlantDecayController::GrowBlossom(plant));
    }
    EXPECT_EQ(blossoms(u"blossom"), 0u);

    Set(plant, "emittertarget", STDvector<String>{"catkin"});
    for (int i = 0; i < 3; ++i)
    {
        // Here growth is reached through Update. Three updates must still give one catkin, since
        // the plant sees the one already hanging on it.
        decay.Update(plant);
    }
    ASSERT_EQ(blossoms(u"catkin"), 1u);
    STDvector<uint32_t> ids;
    GAMEOBJECTMANAGER().CollectObjectIdsByName(ids, u"actor", u"catkin");
    EXPECT_TRUE(OBJECTSUBORDINATOR().IsSubordinate(1, ids.front()));
}
