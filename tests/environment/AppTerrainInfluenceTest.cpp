/*
 * Places stoves, braziers and fans on a flat terrain and checks which cells they heat or cool, how
 * the overlay highlights them, how snow reacts there and how far an influence area may be shifted.
 * An object has to be filed in the cell partition before UpdateInfluenceArea can count it, and the
 * cell sets which that call fills are what SnowStep later goes by. Cells are numbered x + y * 17
 * on the 17 x 17 terrains used here.
 */
#include "AppTerrainFixture.h"

namespace {
// A heat radiator or cooling unit of a model, open, with an influence radius;
// the cell partition groups such obstacles by their kind.
GameObjectPtr MakeClimateObject(uint32_t id, const WString& model, HashKey kind, float x, float y,
                                float radius, bool open = true)
{
    GameObjectPtr object = AppTerrainFixture::Place(id, model, x, y);
    // Any kind other than HEATRADIATOR is marked as a cooling unit.
    AddVariable<bool>(*object, kind == HEATRADIATOR ? "heatradiator" : "coolingunit", true);
    AddVariable<bool>(*object, "open", open);
    AddVariable<bool>(*object, "obstacle", true);
    AddVariable<float>(*object, "influenceradius", radius);
    AddVariable<float>(*object, "maxinfluenceradius", radius);
    AddVariable<cPosition>(*object, "position",
                           cPosition{static_cast<int32_t>(x), static_cast<int32_t>(y), -1});
    // Filing comes last, once the variables that the grouping goes by are on the object.
    AppTerrainFixture::File(object);
    return object;
}

std::set<int32_t> CellsWithOverlay(float value)
{
    std::set<int32_t> cells;
    AppTerrainFixture::ForEachCell([&cells, value](int32_t cell, SurfaceData& data) {
        // The comparison is exact, so it finds the cells that were assigned this very value, not
        // ones merely close to it.
        if (data.exteriorWeight == value)
        {
            cells.insert(cell);
        }
    });
    return cells;
}
} // namespace

using AppTerrainInfluence = AppTerrainFixture;

TEST_F(AppTerrainInfluence, OpenRadiatorsFillTheHeatedCellsAndFellowsAreLightened)
{
    MakeTerrain(1, 17);
    // The two outer rows and columns are blocked before the overlay is reset, which leaves 17 - 4
    // = 13 neutral cells a side.
    TERRAIN().LockBorderCells();
    GameObjectPtr edited = MakeClimateObject(1, u"stove", HEATRADIATOR, 8.0f, 8.0f, 1.0f);
    services.build.shownInfluence.insert(1);
    terrain->ResetInfluenceOverlay(edited.Get());
    EXPECT_EQ(CellsWithOverlay(AppTerrain::kNeutralOverlay).size(), 13u * 13u);
    MakeClimateObject(2, u"stove", HEATRADIATOR, 4.0f, 4.0f, 1.0f);
    MakeClimateObject(3, u"brazier", HEATRADIATOR, 12.0f, 4.0f, 1.0f);
    MakeClimateObject(4, u"stove", HEATRADIATOR, 4.0f, 12.0f, 1.0f, false);

    // With false the edited object counts as standing; with true, as further down, it is left out
    // of the heated cells although it is still filed.
    terrain->UpdateInfluenceArea(*edited, false);
    // Three open radiators of 3 x 3 cells each; the closed one adds nothing.
    EXPECT_EQ(terrain->GetHeatedCells().size(), 27u);
    // This is the brazier's centre at x 12, y 4: heating takes in other models, while the
    // lightening below is for the same model only.
    EXPECT_TRUE(terrain->GetHeatedCells().contains(12 + 4 * 17));
    EXPECT_FALSE(terrain->GetHeatedCells().contains(4 + 12 * 17));
    // The fellow of the same model is lightened, the edited one cleared, the
    // other model left as it was.
    EXPECT_EQ(CellsWithOverlay(AppTerrain::kFellowOverlay).size(), 9u);
    EXPECT_TRUE(CellsWithOverlay(AppTerrain::kFellowOverlay).contains(4 + 4 * 17));
    EXPECT_EQ(CellsWithOverlay(0.0f).size(), 9u);
    EXPECT_TRUE(CellsWithOverlay(0.0f).contains(8 + 8 * 17));
    // Border cells keep their blocked overlay.
    EXPECT_EQ(Cell(0).exteriorWeight, AppTerrain::kBlockedOverlay);

    // The next update puts the highlight back to the neutral dimming first.
    terrain->UpdateInfluenceArea(*edited, true);
    // The two other open radiators remain, 2 x 9 cells, yet the edited one's own 9 cells are still
    // cleared in the overlay.
    EXPECT_EQ(terrain->GetHeatedCells().size(), 18u);
    EXPECT_EQ(CellsWithOverlay(0.0f).size(), 9u);
}

TEST_F(AppTerrainInfluence, ALoneCoolingUnitLeavingEmptiesTheCooledCells)
{
    MakeTerrain(1, 17);
    GameObjectPtr unit = MakeClimateObject(1, u"fan", COOLINGUNIT, 8.0f, 8.0f, 2.0f);
    services.build.shownInfluence.insert(1);
    terrain->ResetInfluenceOverlay(unit.Get());
    terrain->UpdateInfluenceArea(*unit, false);
    // Radius 2 reaches two cells to each side of the centre, so 5 x 5 cells are cooled.
    EXPECT_EQ(terrain->GetCooledCells().size(), 25u);
    terrain->UpdateInfluenceArea(*unit, true);
    EXPECT_TRUE(terrain->GetCooledCells().empty());
    EXPECT_EQ(CellsWithOverlay(0.0f).size(), 25u);
}

TEST_F(AppTerrainInfluence, CooledCellsKeepTheirSnowInThawAndHeatedCellsMeltInFrost)
{
    MakeTerrain(1, 17);
    GameObjectPtr fan = MakeClimateObject(1, u"fan", COOLINGUNIT, 4.0f, 4.0f, 1.0f);
    GameObjectPtr stove = MakeClimateObject(2, u"stove", HEATRADIATOR, 12.0f, 12.0f, 1.0f);
    terrain->UpdateInfluenceArea(*fan, false);
    terrain->UpdateInfluenceArea(*stove, false);
    const int32_t cooled = 4 + 4 * 17;
    const int32_t heated = 12 + 12 * 17;
    const int32_t open = 8 + 8 * 17;
    for (const int32_t cell : {cooled, heated, open})
    {
        Cell(cell).surfaceValue = 0.5f;
    }
    services.weather.temperature = 20.0f;
    // At 20 degrees one step takes 0.04 from the open cell, 0.5 to 0.46, and nothing from the
    // cooled one.
    terrain->SnowStep({cooled, open}, 1.0f);
    EXPECT_FLOAT_EQ(Cell(cooled).surfaceValue, 0.5f);
    EXPECT_FLOAT_EQ(Cell(open).surfaceValue, 0.46f);
    services.weather.temperature = -20.0f;
    services.weather.raining = false;
    // In frost the heated cell loses a third of that rate, 0.33 x 0.04 = 0.0132, and ends at
    // 0.4868. Without precipitation the open cell neither melts nor gains.
    terrain->SnowStep({heated, open}, 1.0f);
    EXPECT_FLOAT_EQ(Cell(heated).surfaceValue, 0.5f - 0.33f * 0.04f);
    EXPECT_FLOAT_EQ(Cell(open).surfaceValue, 0.46f);
}

TEST_F(AppTerrainInfluence, OffsetsStayWithinTheirLimits)
{
    MakeTerrain(1, 17, kSoil, 10.0f);
    struct Case
    {
        NiPoint3 max;
        NiPoint3 wanted;
        float x;
        // The first case lies within its limits, the second is cut from 10 to 5. In the third the
        // limits are crossed, and the result is the upper one, -25, not the lower one, 25.
        float y;
    };
    // A negative half width clamps to itself.
    for (const Case& c : {Case{{25.0f, 25.0f, 0.0f}, {10.0f, -10.0f, 5.0f}, 10.0f, -10.0f},
                          Case{{5.0f, 25.0f, 0.0f}, {10.0f, 0.0f, 0.0f}, 5.0f, 0.0f},
                          Case{{-25.0f, 25.0f, 0.0f}, {10.0f, 0.0f, 0.0f}, -25.0f, 0.0f}})
    {
        GameObjectPtr object = Place(9, u"stove", 80.0f, 80.0f);
        AddVariable<cPosition>(*object, "position", cPosition{80, 80, -1});
        AddVariable<float>(*object, "influenceradius", 40.0f);
        AddVariable<NiPoint3>(*object, "maxinfluenceoffset", c.max);
        AddVariable<NiPoint3>(*object, "influenceoffset", c.wanted);
        terrain->ClampInfluenceOffset(*object, false);
        const NiPoint3 offset = object->GetVariable<NiPoint3>(INFLUENCEOFFSET);
        EXPECT_FLOAT_EQ(offset.x, c.x) << c.max.x;
        EXPECT_FLOAT_EQ(offset.y, c.y) << c.max.x;
        // The height part is dropped, even in the first case, which asks for 5.
        EXPECT_EQ(offset.z, 0.0f);
        // Each case registers its object under id 9, so the previous one is removed first.
        GAMEOBJECTMANAGER().RemoveAllObjects();
    }
}
