/*
 * Drives the terrain brush through the integrator one fixed step at a time and checks what it does
 * to heights, ground surfaces, edit locks, the ledger, the undo record and the messages a client
 * sends. A test shapes the shared current tool, runs some steps and compares the cells near the
 * grid point (4, 4), which lies at (800, 800). The constructor unlocks the ground, activates the
 * tool and holds the button, because steps leave the ground alone while the button is up. Where
 * money matters, the deposit is measured against its starting 100000.
 */
#include "BuildModeFixture.h"

#include "app/events/EventData.h"
#include "buildmode/BuildAccounts.h"
#include "objects/Keywords.h"

#include <cmath>

namespace {

class TerraformSystemTest : public BuildModeFixture
{
protected:
    TerraformSystemTest()
    {
        for (const int32_t cell : AllCells())
        {
            // This assigns the flags instead of adding one, so a cell starts with nothing but the
            // modifiable bit. Tests that need a locked cell clear that bit themselves or go
            // through an object.
            Surface(cell).flags = SurfaceData::kModifiable;
        }
        terraform.SetTerrainToolActive(true);
        terraform.SetMouseHeld(true);
    }

    // A round brush of the kind around (800, 800).
    static TerraformTool& Brush(int32_t kind, float radius = 300.0f)
    {
        // This is the one shared tool, not a copy: a second call within a test reshapes the same
        // brush. Strength, relaxation, price and surface index are not set here, so a test sets
        // those it relies on through the returned reference.
        TerraformTool& brush = TERRAIN().GetCurrentTool();
        brush.kind = kind;
        brush.rectangle = false;
        brush.centreX = 800.0f;
        brush.centreY = 800.0f;
        brush.extentX = radius;
        brush.extentY = radius;
        brush.baseSize = 10.0f;
        return brush;
    }
    static float Height(int32_t cell) { return TERRAIN().GetVertexHeight(cell); }
    // An object of the record with the flag over the 3 x 3 cells around (800, 800).
    GameObjectPtr FootprintObject(const std::u16string& record, const char* flag)
    {
        Record(record, [flag](GameObject& o) {
            o.AddVariable<bool>(flag, true);
            // With points 200 apart, a reach of 200 either side of 800 runs from 600 to 1000,
            // which is columns and rows 3 to 5.
            o.AddVariable<NiPoint3>("size", NiPoint3(200.0f, 200.0f, 10.0f));
        });
        return Create(record, u"fixture", 0.0f, NiPoint3(800.0f, 800.0f, 0.0f));
    }
    // Runs n whole steps of the integrator.
    void Steps(int32_t n)
    {
        // Integrate takes an absolute clock, so the target counts on from the last whole step. The
        // extra 0.001 keeps float rounding from losing the last step and is far too small to add
        // another.
        terraform.Integrate(terraform.GetStepTime() + float(n) * TerraformSystem::kStepLength +
                            0.001f);
    }
};

TEST_F(TerraformSystemTest, IntegratorRunsWholeStepsAndKeepsTheFraction)
{
    terraform.SetMouseHeld(false);
    EXPECT_FALSE(terraform.Integrate(0.04f));
    EXPECT_TRUE(terraform.Integrate(0.12f));
    // Steps are 0.05 long: a clock of 0.04 completes none, and 0.12 completes two and stops at
    // 0.10. The remaining 0.02 is 0.4 of a step.
    EXPECT_NEAR(terraform.GetStepTime(), 0.10f, 1e-5f);
    EXPECT_NEAR(terraform.GetFraction(), 0.4f, 1e-3f);
    EXPECT_FALSE(terraform.GroundChanged()) << "no step edits while the button is up";

    // A clock far ahead (where a step no longer moves a float) runs a bounded catch-up.
    EXPECT_TRUE(terraform.Integrate(1.0e9f));
    // Floats near 1e9 lie 64 apart, so adding 0.05 gives the same number again and a loop waiting
    // to reach the clock would not end. The fraction has to stay within one step even then.
    EXPECT_LE(terraform.GetFraction(), 1.0f);
    // No comparison with a NaN clock holds, and the call has to report that no step ran.
    EXPECT_FALSE(terraform.Integrate(std::nanf("")));
}

TEST_F(TerraformSystemTest, EditingFollowsTheRepeatsAndReleaseOfTheButton)
{
    // The button starts up, so the first pass shows that a repeat event alone turns editing on.
    // The release has to come second, as it ends the state that the repeat began.
    terraform.SetMouseHeld(false);
    Brush(TerraformTool::kRaise).strength = 100.0f;
    EventData event;
    event.key = 256;
    for (const auto& [type, raises] : {std::pair{evtKeyRepeat, true}, {evtKeyRelease, false}})
    {
        event.type = type;
        terraform.MouseIsDownCallback(event);
        // Read after the event and before the step, so only the step can account for a difference.
        const float before = Height(Cell(4, 4));
        Steps(1);
        EXPECT_EQ(Height(Cell(4, 4)) > before, raises) << "event type " << type;
    }
}

TEST_F(TerraformSystemTest, HeightsAreClampedButSmoothingIsNot)
{
    const int32_t centre = Cell(4, 4);
    // The strength is far beyond what the height range can hold, so a single step runs into the
    // limit.
    Brush(TerraformTool::kRaise).strength = 1.0e6f;
    Steps(1);
    EXPECT_NEAR(Height(centre), TERRAIN().GetMaxHeight(), 1e-2f);
    Brush(TerraformTool::kLower).strength = 1.0e6f;
    Steps(1);
    EXPECT_NEAR(Height(centre), TERRAIN().GetMinHeight(), 1e-2f);

    // Smoothing a spike above the maximum keeps heights above it.
    for (const int32_t cell : AllCells())
    {
        SetHeight(cell, 20000.0f);
    }
    SetHeight(centre, 40000.0f);
    Brush(TerraformTool::kSmooth, 500.0f).relaxation = 1.0f;
    terraform.SetSmoothingLength(200.0f);
    Steps(1);
    EXPECT_LT(Height(centre), 40000.0f);
    // Together with the check above, this shows that the spike did sink and was not simply cut
    // off: a clamp would have left it at the maximum exactly.
    EXPECT_GT(Height(centre), TERRAIN().GetMaxHeight());
}

TEST_F(TerraformSystemTest, RelaxMovesEveryInnerCellByOneStep)
{
    // Cells around the centre at different distances, all far from the mean.
    for (const int32_t cell : AllCells())
    {
        SetHeight(cell, 0.0f);
    }
    // These lie 0, 200 and about 283 from the brush centre, all inside the radius of 350. A
    // falloff with distance would give them different steps.
    const int32_t cells[] = {Cell(4, 4), Cell(5, 4), Cell(5, 5)};
    for (const int32_t cell : cells)
    {
        SetHeight(cell, 1000.0f);
    }
    Brush(TerraformTool::kRelax, 350.0f).relaxation = 40.0f;
    Steps(1);
    // 40 * 0.05 = 2, so the three cells go from 1000 to 998 although their distance to the mean is
    // hundreds of units.
    const float step = 40.0f * TerraformSystem::kStepLength;
    for (const int32_t cell : cells)
    {
        EXPECT_NEAR(Height(cell), 1000.0f - step, 1e-2f) << "cell " << cell;
    }
}

TEST_F(TerraformSystemTest, PlateauStepUpRaisesOncePerStroke)
{
    const int32_t centre = Cell(4, 4);
    SetHeight(centre, 0.0f);
    Brush(TerraformTool::kPlateauStepUp, 150.0f);
    // Three steps belong to one stroke, so the cell rises by 100 and not by 300. Ending the stroke
    // below is what lets the same cell rise again, to 200.
    Steps(3);
    EXPECT_NEAR(Height(centre), 100.0f, 1e-2f);
    terraform.EndPlateauStroke();
    Steps(2);
    EXPECT_NEAR(Height(centre), 200.0f, 1e-2f);
}

TEST_F(TerraformSystemTest, TwoLocksNeedTwoUnlocks)
{
    const GameObjectPtr kiosk = FootprintObject(u"kiosk", "groundlocker");
    ASSERT_TRUE(kiosk);
    const int32_t centre = Cell(4, 4);
    // Reads the flag anew on each call, so the same check serves after each lock and unlock.
    const auto editable = [centre] {
        return (Surface(centre).flags & SurfaceData::kModifiable) != 0;
    };
    terraform.LockGroundUnderObject(*kiosk);
    terraform.LockGroundUnderObject(*kiosk);
    EXPECT_FALSE(editable());
    // Locks are counted per cell: after two locks the first unlock leaves one, and the ground has
    // to stay closed until the second.
    terraform.UnlockGroundUnderObject(*kiosk);
    EXPECT_FALSE(editable());
    terraform.UnlockGroundUnderObject(*kiosk);
    EXPECT_TRUE(editable());
}

TEST_F(TerraformSystemTest, PaintLeavesWaySurfacesAndUndoBooksItBack)
{
    const int32_t kWaySurfaces[] = {8, 9, 10, 23, 24};
    const int32_t ways[] = {Cell(3, 4), Cell(4, 3), Cell(5, 4), Cell(4, 5), Cell(3, 3)};
    for (const int32_t cell : AllCells())
    {
        SetSurface(cell, 1);
    }
    for (size_t i = 0; i < 5; ++i)
    {
        SetSurface(ways[i], kWaySurfaces[i]);
    }
    TerraformTool& brush = Brush(TerraformTool::kGroundSurface, 250.0f);
    brush.surfaceIndex = 6;
    brush.price = 3;
    // The record has to be open before the step paints, otherwise Commit would find nothing to
    // undo.
    undo.BeginRecord();
    Steps(1);
    for (size_t i = 0; i < 5; ++i)
    {
        EXPECT_EQ(Surface(ways[i]).baseSurface, kWaySurfaces[i])
            << "way surface " << kWaySurfaces[i];
    }
    EXPECT_EQ(Surface(Cell(4, 4)).baseSurface, 6);
    // Only the sign of the cost is checked, since the number of painted cells follows from the
    // brush shape. Undo then has to return exactly this sum.
    const int64_t paid = 100000 - ledger.deposit;
    EXPECT_GT(paid, 0);
    ASSERT_TRUE(undo.Commit());
    ASSERT_TRUE(undo.Undo());
    EXPECT_EQ(ledger.deposit, 100000);
    EXPECT_EQ(Surface(Cell(4, 4)).baseSurface, 1);
}

TEST_F(TerraformSystemTest, SnowIsPaidByWhatItAddsOnceAndNotWhileGroundIsBlocked)
{
    TerraformTool& brush = Brush(TerraformTool::kGroundSurface, 250.0f);
    brush.surfaceIndex = 4;
    brush.price = 3;
    Surface(Cell(4, 4)).surfaceValue = 0.5f;
    // While the ground account is blocked the step must neither paint nor book; a half-done edit
    // would change the snow for free.
    ledger.blocked.insert(BuildAccounts::Ground());
    Steps(1);
    EXPECT_EQ(Surface(Cell(4, 4)).surfaceValue, 0.5f);
    EXPECT_TRUE(ledger.bookings.empty());

    ledger.blocked.clear();
    Steps(1);
    int64_t snowed = 0;
    for (const int32_t cell : AllCells())
    {
        snowed += Surface(cell).surfaceValue == 1.0f ? 1 : 0;
    }
    // More than one covered cell is needed for the full price to show beside the half one. With
    // nine cells the cost would be 8 * 3 + 1 = 25, as 0.5 * 3 = 1.5 is cut to 1.
    ASSERT_GT(snowed, 1);
    // Half a cell of snow was there already: it costs half the price, rounded down.
    EXPECT_EQ(100000 - ledger.deposit, (snowed - 1) * 3 + 1);
    const size_t booked = ledger.bookings.size();
    // The cells already hold full snow, so another step adds nothing and must not book again.
    Steps(1);
    EXPECT_EQ(ledger.bookings.size(), booked);
}

TEST_F(TerraformSystemTest, UndoingAStrokeBooksNothing)
{
    Brush(TerraformTool::kRaise).strength = 100.0f;
    undo.BeginRecord();
    // Both steps fall into the one open record, so a single undo has to take the ground back to 0.
    Steps(2);
    ASSERT_TRUE(undo.Commit());
    ASSERT_TRUE(undo.Undo());
    EXPECT_NEAR(Height(Cell(4, 4)), 0.0f, 1e-2f);
    EXPECT_TRUE(ledger.bookings.empty());
}

TEST_F(TerraformSystemTest, AClientSendsTheCellsOfEachEdit)
{
    SetRole(kClient);
    // A radius of 150 is less than the 200 between points, so only the centre cell is edited and
    // two steps give two messages of one cell.
    Brush(TerraformTool::kRaise, 150.0f).strength = 100.0f;
    Steps(2);
    ASSERT_EQ(groundUpdates.toService.size(), 2u);
    EXPECT_EQ(groundUpdates.toService[0], std::vector<int32_t>{Cell(4, 4)});
    EXPECT_TRUE(groundUpdates.toClients.empty());
}

TEST_F(TerraformSystemTest, TerraformerOverALockedCellFlattensToIt)
{
    const GameObjectPtr hall = FootprintObject(u"hall", "terraformer");
    ASSERT_TRUE(hall);
    SetHeight(Cell(4, 4), 15.0f);
    // The bit is cleared directly, without the lock count, so the cell is fixed at 15 and its
    // neighbour has to come up from 0 to meet it.
    Surface(Cell(4, 4)).flags &= ~SurfaceData::kModifiable;
    terraform.FlattenUnderObject(*hall);
    EXPECT_NEAR(Height(Cell(5, 4)), 15.0f, 1e-2f);

    // A second locked cell far off the first: the ground stays.
    SetHeight(Cell(5, 5), 100.0f);
    Surface(Cell(5, 5)).flags &= ~SurfaceData::kModifiable;
    // Set apart from both locked heights, 15 and 100, so that flattening to either, or to
    // something between, would show.
    SetHeight(Cell(3, 4), 0.0f);
    terraform.FlattenUnderObject(*hall);
    EXPECT_NEAR(Height(Cell(3, 4)), 0.0f, 1e-2f);
}

} // namespace
