#include "AppTerrainFixture.h"

namespace {
// An open object of a kind with an attractiveness, 50 x 50 in the ground.
GameObjectPtr MakeSight(uint32_t id, const char* kind, float x, float y, float attractiveness)
{
    GameObjectPtr object = AppTerrainFixture::Place(id, u"sight", x, y);
    AddVariable<bool>(*object, kind, true);
    AddVariable<bool>(*object, "groundfixed", true);
    AddVariable<float>(*object, "attractiveness", attractiveness);
    object->GetVariable<NiPoint3>(DIMENSION) = NiPoint3(50.0f, 50.0f, 1.0f);
    AppTerrainFixture::File(object);
    return object;
}
} // namespace

using AppTerrainEnvironment = AppTerrainFixture;

TEST_F(AppTerrainEnvironment, OutsideTheTerrainNothingIsTouched)
{
    MakeTerrain(1, 9, kSoil, 10.0f);
    GameObjectPtr visitor = Place(1, u"visitor", 500.0f, 500.0f);
    EnvironmentValues values;
    values.plants = 7.0f;
    values.wantPlants = values.wantRoughness = true;
    EXPECT_FALSE(terrain->EvaluateEnvironment(visitor, 20.0f, values));
    EXPECT_EQ(values.plants, 7.0f);
}

TEST_F(AppTerrainEnvironment, SumsTheSelectedKindsOfTheObjectsStandingInTheSquare)
{
    MakeTerrain(1, 9, kSoil, 10.0f);
    GameObjectPtr visitor = Place(1, u"visitor", 40.0f, 40.0f);
    MakeSight(2, "plant", 40.0f, 40.0f, 2.0f);
    GameObjectPtr withered = MakeSight(3, "plant", 30.0f, 40.0f, 3.0f);
    AddVariable<float>(*withered, "decay", 0.5f);
    MakeSight(4, "decoration", 50.0f, 40.0f, 4.0f);
    MakeSight(5, "animal", 40.0f, 50.0f, 5.0f);
    GameObjectPtr dung = MakeSight(6, "shit", 40.0f, 30.0f, 0.0f);
    AddVariable<float>(*dung, "decay", 0.25f);
    AddVariable<float>(*dung, "dung", 2.0f);
    MakeSight(7, "waste", 30.0f, 30.0f, 0.0f);
    GameObjectPtr closed = MakeSight(8, "waste", 50.0f, 50.0f, 0.0f);
    AddVariable<bool>(*closed, "open", false);
    // Far away: outside the 3 x 3 cells around the visitor.
    MakeSight(9, "plant", 80.0f, 80.0f, 100.0f);

    EnvironmentValues values;
    values.wantPlants = values.wantAnimals = values.wantDecoration = true;
    values.wantDirt = values.wantFreeShare = values.wantRoughness = true;
    ASSERT_TRUE(terrain->EvaluateEnvironment(visitor, 10.0f, values));
    // Area factor 50 x 0.0004 x 50 = 1; the withered plant counts against.
    EXPECT_FLOAT_EQ(values.plants, 2.0f - 3.0f);
    EXPECT_FLOAT_EQ(values.decoration, 4.0f);
    EXPECT_FLOAT_EQ(values.animals, 5.0f);
    EXPECT_FLOAT_EQ(values.dirt, 0.75f * 2.0f + 1.0f);
    // Seven of the nine cells hold an object.
    EXPECT_FLOAT_EQ(values.freeShare, 2.0f / 9.0f);
    EXPECT_EQ(values.roughness, 0.0f);

    // Unselected sums stay 0.
    EnvironmentValues plantsOnly;
    plantsOnly.wantPlants = true;
    ASSERT_TRUE(terrain->EvaluateEnvironment(visitor, 10.0f, plantsOnly));
    EXPECT_FLOAT_EQ(plantsOnly.plants, -1.0f);
    EXPECT_EQ(plantsOnly.dirt, 0.0f);
}

TEST_F(AppTerrainEnvironment, RoughnessComparesDryNeighboursWithTheFirstOne)
{
    MakeTerrain(1, 9, kSoil, 10.0f);
    Grid<float>& heights = TERRAIN().GetGroundGrid().Heights();
    // A step of 0.1 (stored) between the column 4 and the ones east of it.
    ForEachCell([&heights](int32_t cell, SurfaceData&) {
        heights.GetCell(cell) = (cell % 9 > 4) ? 0.1f : 0.0f;
    });
    GameObjectPtr visitor = Place(1, u"visitor", 40.0f, 40.0f);
    EnvironmentValues values;
    values.wantRoughness = true;
    ASSERT_TRUE(terrain->EvaluateEnvironment(visitor, 4.0f, values));
    // One cell, four neighbours, the east one 0.1 above the first (north).
    EXPECT_FLOAT_EQ(values.roughness, 4.0f * 0.25f * 0.1f / 4.0f);
}
